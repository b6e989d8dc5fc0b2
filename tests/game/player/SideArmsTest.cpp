/*
 * Checks what the hero's wingmen and missiles fire: the spot, the tick, the heading and the
 * damage. A test calls fly to equip the hero, then startSideArms, and counts ticks from there.
 * Shots are read from the log that watch returns or from the live bullets in guns(), and weapons
 * that fire no bullets show in the hp of placed enemies. Expected damage comes from the equipment
 * table through cell.
 */
#include "FighterFixture.h"
#include "game/enemies/EnemyBullet.h"
#include "game/player/Missile.h"

namespace support {
namespace {

class SideArms : public FighterFixture {
protected:
    struct Step {
        int tick;
        std::string picture; ///< after "bullet/wingman_bullet_"
        int effect;
        Vec2 offset;
        // Degrees, positive to the right. It also sets the sideways speed, 20 * tan(rotation): -6
        // gives the left shot about -2.1 and the right one +2.1.
        float rotation;
        int elementColumn = EquipmentColumn::Attack2;
        float climb = 20;
    };

    /// The left wingman must fire the steps, and the right one their mirror images.
    void expectCycle(int id, float seconds, const std::vector<Step>& steps) {
        // At level 10 both attacks are 1.5 times their table cells, while the attribute is taken
        // as it is.
        userData().equLevel[WingmanTrack] = 10;
        fly({.wingman = id});
        startSideArms();
        const std::vector<Fired> log = watch(seconds);
        // Shots alternate left and right, so entries 2n and 2n + 1 belong to step n. A wrong count
        // must stop here, because the loop indexes steps by the log's length.
        ASSERT_EQ(log.size(), 2 * steps.size());
        for (std::size_t i = 0; i < log.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = steps[i / 2];
            const float side = i % 2 ? -1 : 1;
            EXPECT_EQ(log[i].tick, step.tick);
            EXPECT_EQ(log[i].picture, findPicture("bullet/wingman_bullet_" + step.picture + ".png"));
            EXPECT_EQ(log[i].effect, step.effect);
            EXPECT_THAT(log[i].offset, isNear(Vec2{step.offset.x * side, step.offset.y}));
            EXPECT_EQ(log[i].rotation, step.rotation * side);
            EXPECT_THAT(log[i].speed, isNear(Vec2{20 * std::tan(toRadians(step.rotation * side)), step.climb}));
            EXPECT_EQ(log[i].damage.attack, 1.5f * cell(id, EquipmentColumn::Attack1));
            EXPECT_EQ(log[i].damage.attribute, cell(id, EquipmentColumn::Attribute));
            EXPECT_EQ(log[i].damage.attributeAttack, 1.5f * cell(id, step.elementColumn));
        }
    }

    // Needs a hero that already flies with a missile. Launches come on a beat, so this waits for
    // one and throws if none comes. The reference does not keep the missile alive.
    Bullet& firstMissile() {
        startSideArms();
        await("a missile", [] { return !guns().liveBullets.empty(); });
        hero().stopShootBullet();
        return *guns().liveBullets.front();
    }
};

TEST_F(SideArms, TheFireWingmanSweepsOutwardAndRests) {
    std::vector<Step> steps;
    // A sweep has 11 shots, 3 ticks apart and 2 degrees further out each time: tick 3 at 0, tick
    // 33 at -20. The next sweep starts at 63, so its first shot falls on 66.
    for (const int start : {0, 63})
        for (int k = 0; k <= 10; ++k)
            steps.push_back({start + 3 * (k + 1), "2_1", 12, {-150, 80}, -2.0f * k});
    expectCycle(2002, 2.1f, steps);
}

TEST_F(SideArms, TheIceWingmanFiresThreeBurstsAndALance) {
    std::vector<Step> steps;
    // Counted in steps of 6 ticks, a cycle is 47 steps long: the lance flies at 6 * 40 = 240, and
    // the second cycle opens with a shot at 6 * 48 = 288.
    for (const int start : {0, 47}) {
        for (const int step : {1, 2, 3, 14, 15, 16, 27, 28, 29})
            steps.push_back({6 * (start + step), "3_1", 4, {-150, 80}, 0});
        steps.push_back({6 * (start + 40), "3_3", 9, {-85, 80}, 10, EquipmentColumn::Attack3});
    }
    expectCycle(2003, 9.35f, steps);
    // 9.35 s are 561 ticks, 3 short of the second cycle's end at 564. Until then the wingman holds
    // the lance's angle.
    EXPECT_EQ(hero().rightWingman->getRotation(), -10);
    runFor(0.05f);
    EXPECT_EQ(hero().rightWingman->getRotation(), 0);
}

TEST_F(SideArms, TheDarkWingmanCrossesFireThenLaunchesTwoOrbs) {
    // Fifty steps of 0.1 s add up to just under 5 s in single precision.
    std::vector<Step> steps;
    for (int k = 0; k < 50; ++k)
        steps.push_back({6 * (k + 1), "5_0", 3, {-140, 30}, 15.0f + 2 * (k % 16)});
    // The orbs leave 60 and 120 ticks after the crossfire phase ends at 306. A cycle takes 306 +
    // 360 = 666 ticks, hence the next crossfire at 672.
    for (const int second : {1, 2})
        steps.push_back({306 + 60 * second, "5_1", 15, {-150, 50}, 0, EquipmentColumn::Attack3, 5});
    steps.push_back({306 + 360 + 6, "5_0", 3, {-140, 30}, 15});
    expectCycle(2005, 11.25f, steps);

    // 675 + 330 ticks are 339 into the second cycle, 27 before its first orb. If that orb outlived
    // the restart, it would add to the 10 pairs of crossfire.
    watch(5.5f);
    startSideArms();
    EXPECT_EQ(watch(1.05f).size(), 20u) << "a restart among the orbs begins with crossfire alone";
}

TEST_F(SideArms, TheLightWingmenBurnWhatIsNearEveryFewSeconds) {
    fly({.wingman = 2004});
    Enemy& near = placeTarget({360, 500});
    // One unit beyond the near enemy, so the edge of the reach lies between y 500 and 501 straight
    // ahead.
    Enemy& far = placeTarget({360, 501});
    Enemy& ghost = placeTarget({500, 300});
    ghost.untouchable = true;
    for (const float y : {490.0f, 510.0f}) {
        EnemyBullet* bullet = enemies().getEnemyBullet();
        bullet->setPosition({360, y});
        enemies().addBullet(bullet);
    }
    startSideArms();
    EXPECT_EQ(hero().leftWingman->getRotation(), 30);
    EXPECT_TRUE(watch(4.1f).empty());
    EXPECT_EQ(near.hp, near.maxHp);
    tick(2);
    EXPECT_EQ(near.hp, near.maxHp - 2 * cell(2004, EquipmentColumn::Attack3));
    ASSERT_EQ(enemies().liveEnemyBullets.size(), 1u);
    EXPECT_EQ(enemies().liveEnemyBullets[0]->getY(), 510);

    runFor(1.5f);
    const float afterFirst = near.hp;
    // Of the 264 ticks after the empty watch, 2 + 90 = 92 have passed. The other 172 must do no
    // harm, and the one after them burns again.
    tick(264 - 92);
    EXPECT_EQ(near.hp, afterFirst);
    tick();
    EXPECT_LT(near.hp, afterFirst);
    EXPECT_EQ(far.hp, far.maxHp);
    EXPECT_EQ(ghost.hp, ghost.maxHp);
}

TEST_F(SideArms, TheLaserWingmanHitsUnderItsBeamOnAWideScreen) {
    settings.size = {960, 1280};
    launchSkippingLoading(tutoredSave());
    fly({.wingman = 2001});
    Enemy& under = placeTarget({210, 700});
    Enemy& beside = placeTarget({330, 600});
    startSideArms();
    Wingman& left = *hero().leftWingman;
    tick(239);
    EXPECT_FALSE(left.getLaserEnable());
    tick(3);
    EXPECT_TRUE(left.getLaserEnable());
    EXPECT_EQ(left.getLaserRect(), (Rect{185, 200, 50, 1280}));
    const Sprite* head = findWhere<Sprite>(
        [](Sprite& part) { return part.getFrame() == findPicture("bullet/wingman_laser_head_1.png"); }, &left);
    EXPECT_THAT(centerOf(*head), isNear(under.toWorld({})));
    tick(24);
    EXPECT_TRUE(left.getLaserEnable());
    tick();
    EXPECT_FALSE(left.getLaserEnable());
    EXPECT_LT(under.hp, under.maxHp);
    EXPECT_EQ(beside.hp, beside.maxHp);
}

TEST_F(SideArms, EachMissileLaunchesItsSalvoOnItsOwnBeat) {
    struct Salvo {
        int id;
        int ticks;
        int effect;
        Size box;
        std::vector<float> launchX;
        std::vector<float> laterX; ///< 40 ticks on
        Vec2 firstSpeed;
    };
    const Salvo salvos[]{
        {3001, 180, 6, {17, 52}, {-50, 50}, {-50, 50}, {0, 10}},
        {3002, 180, 22, {22, 58}, {-50, 50}, {-50, 50}, {0, 10}},
        {3003, 180, 23, {24, 62}, {-10, -20, 10, 20}, {-35, -70, 35, 70}, {0, 20}},
        {3004, 60, 24, {23, 70}, {0, 0}, {-160.76f, 160.76f}, {-4.019f, 15}},
        {3005, 120, 25, {26, 75}, {-10, -20, 10, 20}, {-35, -70, 35, 70}, {0, 20}},
    };
    userData().equLevel[MissileTrack] = 10;
    for (const Salvo& salvo : salvos) {
        SCOPED_TRACE(salvo.id);
        fly({.missile = salvo.id, .stars = 3});
        startSideArms();
        const std::vector<Fired> log = watch(salvo.ticks / 60.0f);
        ASSERT_EQ(log.size(), salvo.launchX.size());
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].tick, salvo.ticks);
            EXPECT_THAT(log[i].offset, isNear(Vec2{salvo.launchX[i], 50}));
            EXPECT_EQ(log[i].effect, salvo.effect);
            EXPECT_EQ(log[i].damage.attack, 1.5f * cell(salvo.id, EquipmentColumn::Attack1));
            EXPECT_EQ(log[i].damage.attributeAttack, cell(salvo.id, EquipmentColumn::AttributeAttack));
        }
        // One more beat and 40 ticks: the first salvo must be gone and the second be 40 ticks old.
        // Missile 3004 drifts 4.019 a tick, and 40 * 4.019 = 160.76.
        tick(salvo.ticks + 40);
        ASSERT_EQ(guns().liveBullets.size(), salvo.laterX.size());
        for (std::size_t i = 0; i < salvo.laterX.size(); ++i)
            EXPECT_NEAR(guns().liveBullets[i]->getX() - 360, salvo.laterX[i], 0.01);
        const Bullet& first = *guns().liveBullets.front();
        const Vec2 before = first.getPosition();
        tick();
        EXPECT_THAT(first.getPosition() - before, isNear(salvo.firstSpeed));
        EXPECT_EQ(first.hitSize, salvo.box);
        EXPECT_FALSE(guns().getBullet()->isMissile());
    }
}

TEST_F(SideArms, AFireMissileAimsAtTheFirstEnemyInReachNotTheNearest) {
    // The missile starts at x 310 and flies level, so it is at y 250: the second enemy is 390 away
    // and the third just 150, but placed later. The first, 710 up, is out of reach.
    fly({.missile = 3002});
    placeTarget({310, 960});
    placeTarget({700, 250});
    placeTarget({310, 400});
    const Bullet& missile = firstMissile();
    EXPECT_NEAR(missile.getRotation(), 90, 1e-3);
    EXPECT_THAT(missile.getMoveSpeed(), isNear(Vec2{10, 0}));
}

TEST_F(SideArms, AHomingMissileTurnsTwoDegreesATickUntilItHits) {
    fly({.missile = 3001});
    const Bullet& missile = firstMissile();
    Enemy& target = placeTarget({100, 850});
    tick(4); // the first goes to tagging
    EXPECT_EQ(target.getTag(), TrackMissile::TargetTag);
    EXPECT_EQ(missile.getRotation(), -6);
    EXPECT_TRUE(runUntil([&] { return target.hp < target.maxHp; }, 2));
}

TEST_F(SideArms, AMissileThatHitsTwiceExplodesOnceAndStaysPut) {
    for (int id = 3001; id <= 3005; ++id) {
        SCOPED_TRACE(id);
        fly({.missile = id});
        // The Ptr keeps the missile alive after it leaves its parent, so its position can still be
        // read.
        const Ptr<Bullet> missile = &firstMissile();
        tick(16);
        missile->playBoomEffect(0);
        missile->playBoomEffect(0);
        guns().removeBulletFromData(missile);
        EXPECT_EQ(findAll<Sprite>(missile).size(), 1u);
        const Vec2 impact = missile->getPosition();
        EXPECT_TRUE(runUntil([&] { return !missile->getParent(); }, 0.7f));
        EXPECT_EQ(missile->getPosition(), impact);
    }
}

} // namespace
} // namespace support
