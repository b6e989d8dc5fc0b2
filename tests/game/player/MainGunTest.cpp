/*
 * Checks what the main gun fires, when and with what damage. A table gives the repeating cycle of
 * volleys for each fighter and level, and the first test plays each row through shootBullet and
 * compares the log from watch with it shot by shot, in firing order. The other tests cover changes
 * to that fire, such as shields, borrowed styles and the beam, and then the life of a bullet: its
 * hits, the edges of the field, its box and its return to the pool.
 */
#include "FighterFixture.h"
#include "game/battle/GameBgLayer.h"
#include "game/player/BulletStyles.h"

namespace support {
namespace {

using MainGun = FighterFixture;

/// A shot off the centre line stands for a pair: itself, and then its mirror image.
struct Expected {
    std::string picture; ///< after "bullet/hero_bullet_"
    int effect;
    // From the fighter. For a pair this is the shot that is fired first, in the table the left
    // one.
    Vec2 offset;
    Vec2 speed{0, 20};
    float rotation = 0;
    // The shot carries the fighter's second attack value instead of the first.
    bool secondAttack = false;
};
using Volleys = std::vector<std::vector<Expected>>;

// The cycle starts over after its last volley. The factor multiplies the fighter's attribute
// attack for every shot of the row.
struct Stage {
    int fighter;
    int level;
    float interval;
    Volleys cycle;
    float elementFactor = 1;
};

// Seven volleys of five shots each: the centre and inner pair stay put, while the outer pair
// swings out from 40 to 70 and back.
Volleys lightSweep() {
    Volleys cycle;
    for (const int reach : {40, 50, 60, 70, 60, 50, 40})
        cycle.push_back({{"4_2", 2, {0, 30}}, {"4_2", 2, {-15, 20}, {0, 20}, 5}, {"4_2", 2, {-reach, 30}}});
    return cycle;
}

// clang-format off
const Stage Stages[]{
    {1000, 1, 0.12f, {{{"0", 1, {0, 100}, {0, 15}}}}},
    {1000, 2, 0.08f, {{{"0", 1, {0, 100}}}, {{"0", 1, {-5, 100}}}}},
    {1000, 3, 0.10f, {{{"0", 1, {0, 100}}, {"0", 1, {-10, 80}}}, {{"0", 1, {-5, 100}}}, {{"0", 1, {0, 100}}}}},
    {1000, 4, 0.10f, {{{"0", 1, {0, 100}}, {"0", 1, {-10, 80}}}}},
    {1000, 5, 0.10f, {{{"0", 1, {0, 100}}, {"0", 1, {-10, 90}, {-1.75, 20}, -5}, {"0", 1, {-20, 80}, {-3.526, 20}, -10}}}},

    {1001, 1, 0.10f, {{{"0", 1, {0, 80}}}, {{"0", 1, {-5, 80}}}}},
    {1001, 2, 0.10f, {{{"0", 1, {-5, 80}}}}},
    {1001, 3, 0.13f, {{{"1_0", 1, {0, 80}}, {"1_0", 1, {-10, 50}}}}},
    {1001, 4, 0.13f, {{{"1_3", 1, {0, 80}}, {"1_1", 1, {-25, 50}}}}},
    {1001, 5, 0.08f, {{{"1_3", 1, {0, 80}}, {"1_1", 1, {-25, 50}},
                       {"1_0", 1, {-25, 70}, {-5.36, 20}, -15, true}, {"1_0", 1, {-50, 70}, {-5.36, 20}, -15, true}}}},

    {1002, 1, 0.20f, {{{"2_1_0", 6, {0, 70}, {0, 14}}}}, 2},
    {1002, 2, 0.20f, {{{"2_1_0", 6, {0, 70}, {0, 14}}}}, 3},
    {1002, 3, 0.20f, {{{"2_2_0", 6, {0, 90}}}}, 5},
    {1002, 4, 0.14f, {{{"2_2_0", 6, {0, 90}}, {"2_3_2", 6, {-35, 75}}}}, 3},
    {1002, 5, 0.13f, {{{"2_4_0", 8, {0, 100}}, {"2_4_2", 6, {-40, 75}}},
                      {{"2_4_0", 8, {0, 100}}, {"2_4_1", 6, {-35, 70}}, {"2_4_1", 6, {-50, 60}}, {"2_4_1", 6, {-65, 50}}}}, 2},

    {1003, 1, 0.15f, {{{"3_1", 11, {-10, 80}}}}},
    {1003, 2, 0.15f, {{{"3_2", 11, {0, 80}}, {"3_1", 4, {-25, 60}, {0, 20}, 0, true}}}},
    {1003, 3, 0.13f, {{{"3_2", 11, {0, 80}}, {"3_1", 4, {-18, 60}, {0, 20}, 0, true}, {"3_1", 4, {-31, 40}, {0, 20}, 0, true}}}},
    {1003, 4, 0.13f, {{{"3_2", 11, {0, 80}}, {"3_2", 11, {-15, 60}, {-0.35, 20}, -1},
                       {"3_1", 4, {-30, 50}, {-1.75, 20}, -5, true}, {"3_1", 4, {-40, 40}, {-3.526, 20}, -10, true}}}},
    {1003, 5, 0.07f, {{{"3_3", 11, {0, 80}}, {"3_3", 11, {-25, 60}}, {"3_3", 11, {-50, 40}},
                       {"3_3", 11, {-55, 30}, {-3.526, 20}, -10}, {"3_3", 11, {-60, 20}, {-7.28, 20}, -20}}}},

    {1004, 1, 0.10f, {{{"4_1", 2, {0, 80}}}}},
    {1004, 2, 0.10f, {{{"4_2", 2, {0, 80}}, {"4_1", 2, {-15, 30}}}, {{"4_1", 2, {0, 80}}}}},
    {1004, 3, 0.10f, {{{"4_2", 2, {0, 30}}, {"4_2", 2, {-15, 20}, {0, 20}, 5}}}},
    {1004, 4, 0.10f, lightSweep()},
    {1004, 5, 0.15f, {{{"4_5", 5, {0, 160}, {0, 25}}, {"4_5", 5, {-15, 135}, {0, 25}},
                       {"4_5", 5, {-21, 60}, {-4.3412, 24.6202}, -10}, {"4_5", 5, {-28, 75}, {-6.4705, 24.1481}, -15},
                       {"4_5", 5, {-35, 86}, {-8.5505, 23.4923}, -20}, {"4_5", 5, {-46, 100}, {-10.5655, 22.6577}, -25}}}},

    {1005, 1, 0.15f, {{{"5_1", 3, {0, 100}}}, {{"5_1", 3, {0, 100}}, {"5_1", 3, {-30, 100}, {3.526, 20}, 10}}}},
    {1005, 2, 0.11f, {{{"5_2", 13, {0, 110}}, {"5_1", 3, {-40, 100}, {0.7, 20}, 2}}}},
    {1005, 3, 0.11f, {{{"5_2", 13, {0, 120}}, {"5_1", 3, {-40, 100}, {0.88, 20}, 2.5f}, {"5_1", 3, {-60, 90}, {0.88, 20}, 2.5f}}}},
    {1005, 4, 0.11f, {{{"5_2", 13, {0, 120}}, {"5_1", 3, {-40, 100}, {1.048, 20}, 3},
                       {"5_1", 3, {-60, 90}, {1.048, 20}, 3}, {"5_1", 3, {-80, 80}, {1.048, 20}, 3}}}},
};
// clang-format on

TEST_F(MainGun, FiresEachFightersPatternAtEachLevel) {
    // More than the longest cycle, the sweep of seven, so that its start is seen again.
    constexpr int VolleyCount = 9;
    for (const Stage& stage : Stages) {
        SCOPED_TRACE(fmt::format("fighter {} level {}", stage.fighter, stage.level));
        // A battle starts at level 1 and serves the fighter's other levels too, so the rows of a
        // fighter must stay together and begin with that level.
        if (stage.level == 1)
            fly({.fighter = stage.fighter});
        guns().shootBullet(stage.level);
        // The extra half interval lets the ninth volley in and keeps the tenth out.
        const std::vector<Fired> log = watch(stage.interval * (VolleyCount + 0.5f));

        auto fired = log.begin();
        for (int volley = 0; volley < VolleyCount; ++volley) {
            for (const Expected& shot : stage.cycle[volley % stage.cycle.size()]) {
                // Mirroring turns the sign of the sideways offset, the sideways speed and the
                // rotation: {-10, 90} at -5 degrees is followed by {10, 90} at 5. A centre shot
                // comes once.
                for (const float side : shot.offset.x == 0 ? std::vector{1.0f} : std::vector{1.0f, -1.0f}) {
                    ASSERT_NE(fired, log.end());
                    // Intervals need not be whole ticks: 0.08 s is 4.8, so volleys are due at 4.8,
                    // 9.6 and 14.4. Half a tick of slack allows for rounding but not for an error
                    // that adds up.
                    EXPECT_NEAR(fired->tick, (volley + 1) * stage.interval * 60, 0.51);
                    EXPECT_EQ(fired->picture, findPicture("bullet/hero_bullet_" + shot.picture + ".png"));
                    EXPECT_EQ(fired->effect, shot.effect);
                    EXPECT_THAT(fired->offset, isNear(Vec2{shot.offset.x * side, shot.offset.y}));
                    EXPECT_NEAR(fired->speed.x, shot.speed.x * side, 1e-4);
                    EXPECT_NEAR(fired->speed.y, shot.speed.y, 1e-4);
                    EXPECT_EQ(fired->rotation, shot.rotation * side);
                    EXPECT_EQ(fired->damage.attack, shot.secondAttack ? hero().secondAttack : hero().attack);
                    EXPECT_EQ(fired->damage.attribute, hero().attribute);
                    EXPECT_EQ(fired->damage.attributeAttack, hero().attributeAttack * stage.elementFactor);
                    ++fired;
                }
            }
        }
        // Catches shots beyond those in the table.
        EXPECT_EQ(fired, log.end());
    }
}

TEST_F(MainGun, AShieldSlowsItAndALevelThatDoesNotExistSilencesIt) {
    fly({.fighter = 1003});
    hero().shieldRate = 0.2f;
    guns().shootBullet(2);
    // The rate of 0.2 stretches 0.15 s to 0.18, or 10.8 ticks. The sixth volley would come at
    // 64.8, after the 57 ticks watched.
    EXPECT_EQ(watch(0.95f).back().tick, 54); // five times 0.18 s
    for (const int level : {0, 6}) {
        // Sets the gun firing first, so that the silence is the work of the bad level.
        guns().shootBullet(1);
        guns().shootBullet(level);
        EXPECT_TRUE(watch(1).empty());
    }
}

TEST_F(MainGun, ABorrowedStyleKeepsTheWornFightersIntervals) {
    fly();
    guns().shootBullet(1);
    // A change of style also stops the fire until shootBullet is called again.
    guns().changeBulletStyle(0);
    EXPECT_TRUE(watch(0.5f).empty());
    guns().shootBullet(1);
    const std::vector<Fired> log = watch(0.62f);
    // At the 0.12 s of fighter 1000 the fifth volley falls on tick 36 of 37. At the 0.10 s of
    // fighter 1004, whose picture this is, there would be six.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log.at(0).picture, findPicture("bullet/hero_bullet_4_1.png"));
}

TEST_F(MainGun, SmallFlamesStaySmallInThePool) {
    fly({.fighter = 1002});
    guns().shootBullet(1);
    // Long enough for one small flame, which goes to the pool. The next volley takes it out first
    // with its scale of 0.7 kept, while the second bullet has full size.
    watch(0.25f);
    guns().shootBullet(4);
    await("a volley", [] { return !guns().liveBullets.empty(); });
    EXPECT_EQ(guns().liveBullets.at(0)->getScaleX(), 0.7f);
    EXPECT_EQ(guns().liveBullets.at(1)->getScaleX(), 1);
}

TEST_F(MainGun, TheDarkRampageIsABeamThatEndsWithIt) {
    fly({.fighter = 1005});
    hero().startShootBullet();
    hero().getRampageItem();
    EXPECT_TRUE(hero().laserOn);
    // 100 wide and centred on the fighter's x of 360, from its own height of 200 upwards.
    EXPECT_EQ(hero().getHeroPlaneLaserRect(), (Rect{310, 200, 100, 1280}));
    EXPECT_TRUE(watch(1).empty());

    // The beam scrolls and is cut on every tick, without a gap or an overlap and without anything being made.
    frame();
    // Noted after a first frame, so that what the beam sets up once is not counted.
    const Node* stencil = the<ClippingNode>(&hero()).getStencil();
    const int uploads = blindGraphics.uploads;
    for (int ticks = 0; ticks < 130; ++ticks) {
        tick();
        frame();
        const auto segments = findAll<Sprite>(&the<ClippingNode>(&hero()));
        for (float y = 0.5f; y < 1600; y += 40) {
            const auto covers = [y](const Sprite* segment) { return segment->getBoundingBox().contains({100, y}); };
            // Zero would be a gap between the segments and two an overlap.
            ASSERT_EQ(std::ranges::count_if(segments, covers), 1) << y;
        }
    }
    EXPECT_EQ(the<ClippingNode>(&hero()).getStencil(), stencil);
    EXPECT_EQ(blindGraphics.uploads, uploads);

    runFor(0.5f);
    EXPECT_FALSE(hero().laserOn);
    EXPECT_FALSE(watch(0.2f).empty());
}

TEST_F(MainGun, ABulletThatHitsTwiceInATickExplodesOnceAndIsPooledOnce) {
    fly();
    // Both stand on the same spot, so that the bullet touches both in one tick.
    Enemy& first = placeTarget({360, 700});
    Enemy& second = placeTarget({360, 700});
    the<HeroNormalBullet>().shootFirstStageBullet();
    Bullet* bullet = guns().liveBullets.at(0);
    await("the hit", [] { return guns().liveBullets.empty(); });
    EXPECT_LT(first.hp, first.maxHp);
    EXPECT_LT(second.hp, second.maxHp);

    // The bullet has left the live list but stays on screen for its explosion, and must not fly on
    // meanwhile.
    const Vec2 impact = bullet->getPosition();
    tick(5);
    EXPECT_EQ(bullet->getPosition(), impact);
    await(
        "the explosion's end", [&] { return !bullet->getParent(); }, 0.15f);
    EXPECT_EQ(guns().getBullet(), bullet);
    // A second entry in the pool would hand the same bullet out twice, to two shots at once.
    EXPECT_NE(guns().getBullet(), bullet);

    // The explosion used the same body, so its scale and position must be back to normal for the
    // next shot. The hit box is 0.3 of the picture.
    bullet->setBullet("bullet/hero_bullet_3_2.png");
    EXPECT_EQ(bullet->getBody()->getScaleX(), 1);
    EXPECT_EQ(bullet->getBody()->getPosition(), Vec2{});
    EXPECT_EQ(bullet->hitSize, findPicture("bullet/hero_bullet_3_2.png")->size * 0.3f);
}

TEST_F(MainGun, BulletsLeaveAtTheEdgesOfTheField) {
    fly();
    // The field is 720 by 1200 and its edges still belong to it; one unit beyond, the bullet is
    // taken away.
    const std::pair<Vec2, bool> places[]{{{720, 0}, true},   {{0, 1200}, true},  {{721, 500}, false},
                                         {{-1, 500}, false}, {{100, -1}, false}, {{100, 1201}, false}};
    for (const auto& [place, stays] : places) {
        const Bullet* bullet = guns().fire(Ammo{"bullet/hero_bullet_0.png"}(0, 0), place, 0, {});
        tick(2);
        EXPECT_EQ(bullet->getParent() != nullptr, stays) << place.x << ", " << place.y;
    }
}

TEST_F(MainGun, ScaleShiftsABulletsBoxWithoutResizingIt) {
    fly();
    Bullet& bullet = *guns().getBullet();
    bullet.hitSize = {10, 10};
    bullet.setPosition({100, 100});
    bullet.setScale(2);
    // The corner moves by half the scaled size, 10 * 2 / 2 = 10, from 100 to 90, while the box
    // stays 10 wide. At scale 1 it would begin at 95.
    EXPECT_EQ(bullet.getBulletRect(), (Rect{90, 90, 10, 10}));
}

TEST_F(MainGun, AWarmPoolMakesNothingNew) {
    fly({.fighter = 1003, .wingman = 2002});
    hero().startShootBullet();
    // Comes after startShootBullet to override the level chosen there. Level 5 fires more shots,
    // and faster, than the level 4 measured below, so the pool is sure to be large enough.
    guns().shootBullet(5);
    runFor(4);
    hero().stopShootBullet();
    // Gives the bullets still in flight time to return to the pool before the count is taken.
    runFor(2);
    findNode<GameBgLayer>()->removeFromParent(); // its decorations come and go
    const auto made = Ref::madeCount();
    hero().startShootBullet();
    guns().shootBullet(4);
    runFor(3);
    EXPECT_EQ(Ref::madeCount(), made);
}

} // namespace
} // namespace support
