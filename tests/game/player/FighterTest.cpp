/*
 * Checks the player's fighter from its starting stats through hits, energy, rampage, death and
 * revival, and then the items it picks up. Most fighter tests begin with flyFiring, which starts a
 * quiet battle, sets 1000 hit points and opens fire, so that one percent is a round 10. The guided
 * tests instead add a second plane with its own guns to a running battle and steer it with posted
 * events. The item tests place pooled items by hand and step them tick by tick.
 */
#include "FighterFixture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/BitmapLabel.h"
#include "game/player/Item.h"

namespace support {
namespace {

class Fighter : public FighterFixture {
protected:
    /// Notes the names as they are posted.
    void overhear(std::initializer_list<std::string_view> names) {
        // The listener lives in the running scene, so this must come after the battle has started.
        // Names land in heard in the order of posting, repeats included.
        Node* ear = runningScene()->add<Node>();
        for (const std::string_view name : names)
            ear->observe(name, [this, name] { heard.emplace_back(name); });
    }
    void flyFiring(const Gear& gear = {}) {
        fly(gear);
        // Set after the battle has started, to replace the values that came from the gear.
        hero().maxHp = hero().hp = 1000;
        hero().startShootBullet();
    }
    /// How many shots the next volley has.
    std::size_t nextVolley() {
        // Shots already in the air would be counted too, so they go first. The count is taken on
        // the first tick that has a shot, while just one volley is out.
        sweepShots();
        await(
            "a volley", [] { return !guns().liveBullets.empty(); }, 1);
        return guns().liveBullets.size();
    }
    /// The first guided fight, without the overlay, whose chats wait for a player.
    void flyGuided() {
        startQuietBattle();
        // Set between the two steps: the battle itself starts unguided, and the new plane is
        // created with the guided step in force.
        userData().guideStep = GuideFirstBattle;
        pupil = fight().add<HeroPlane>({.at = {360, 200}});
        // Plane and guns need each other: the guns take the plane when they are made, and the
        // plane is handed the guns afterwards.
        pupil->setHeroBulletLayer(pupilGuns = fight().add<HeroBulletLayer>({}, pupil));
    }

    std::vector<std::string> heard;
    HeroPlane* pupil = nullptr;
    HeroBulletLayer* pupilGuns = nullptr;
};

TEST_F(Fighter, StatsGrowWithStarsTracksAndTheShield) {
    userData().equLevel[AttackTrack] = 2;
    userData().equLevel[DefenceTrack] = 10;
    userData().equLevel[HpTrack] = 4;
    fly({.fighter = 1003, .shield = 4003, .stars = 2});
    using namespace EquipmentColumn;
    // Each track level adds 5%, so level 4 gives 1.2 here, attack at level 2 gives 1.1 and defence
    // at level 10 gives 1.5. Two stars multiply that by 1.3.
    EXPECT_FLOAT_EQ(hero().maxHp, 1.2f * cell(1003, Hp) * 1.3f);
    EXPECT_FLOAT_EQ(hero().attack, 1.1f * cell(1003, Attack1) * 1.3f);
    EXPECT_FLOAT_EQ(hero().secondAttack, 1.1f * cell(1003, Attack2) * 1.3f);
    EXPECT_FLOAT_EQ(hero().attributeAttack, cell(1003, AttributeAttack) * 1.3f);
    EXPECT_FLOAT_EQ(hero().attributeDefence, cell(1003, AttributeDefence));
    // The shield's defence and the 6 are added after the multiplying, so neither stars nor track
    // raise them.
    EXPECT_FLOAT_EQ(hero().defence, 1.5f * cell(1003, Defence) * 1.3f + cell(4003, Defence) + 6);
    EXPECT_FLOAT_EQ(hero().shieldRate, cell(4003, AttributeAttack) / 100);
    EXPECT_EQ(hero().energy, 6);
    EXPECT_EQ(hero().bulletLevel, 3);
}

TEST_F(Fighter, AHitIsSoftenedByTheShieldButAlwaysCostsOnePercent) {
    flyFiring();
    hero().shieldRate = 0.2f;
    // A shield rate of 0.2 leaves 400 of the 500. The hits of 5 and -100 then cost the minimum of
    // 10 each, which gives 580.
    hero().beHit(500);
    EXPECT_FLOAT_EQ(hero().hp, 600);
    hero().beHit(5);
    hero().beHit(-100);
    EXPECT_FLOAT_EQ(hero().hp, 580);
    // 19 * 0.8 = 15.2 leaves 564.8, or 56.48%, and the label rounds up.
    hero().beHit(19);
    const BitmapLabel& label = the<BitmapLabel>(&hero());
    EXPECT_EQ(label.getText(), "57%");
    EXPECT_TRUE(label.isShown());
    runFor(2.1f);
    EXPECT_FALSE(label.isShown());
}

TEST_F(Fighter, HitsCostOneEnergyASecondAndNoneInARampage) {
    flyFiring({.fighter = 1001, .stars = 3});
    // Counted in hits, levels 4 and 3 last three points of energy each and level 2 lasts two.
    for (const int level : {4, 4, 4, 3, 3, 3, 2, 2, 1}) {
        const int before = hero().energy;
        hero().beHit(0);
        // The second hit falls within the same second and so costs no energy; the wait at the end
        // of the loop lets the next one count.
        hero().beHit(0);
        EXPECT_EQ(hero().energy, before - 1);
        EXPECT_EQ(hero().bulletLevel, level);
        runFor(1);
    }
    // A tenth hit leaves the last point of energy in place.
    hero().beHit(0);
    EXPECT_EQ(hero().energy, 1);
    EXPECT_LE(nextVolley(), 2u);

    hero().getBulletUpgradeItem();
    hero().getRampageItem();
    runFor(1);
    hero().beHit(0);
    EXPECT_EQ(hero().energy, 3);
}

TEST_F(Fighter, TheFlashGoesToRedAndBackEvenAfterAnInterruptedOne) {
    flyFiring();
    hero().beHit(0);
    tick(20);
    hero().stopShootBullet();
    tick(10);
    EXPECT_EQ(hero().body->getColor(), White);

    hero().beHit(0);
    tick(10);
    // Lands in mid flash, when the body is already tinted. The new flash must still return to
    // white, not to the tint it found, and the old one must not colour the body later.
    hero().beHit(0);
    tick(7);
    EXPECT_EQ(hero().body->getColor(), (Color{255, 0, 0}));
    tick(17);
    EXPECT_EQ(hero().body->getColor(), White);
    tick(5);
    EXPECT_EQ(hero().body->getColor(), White);
}

TEST_F(Fighter, ABubbleTakesOneHitAndHealsStopAtFull) {
    flyFiring();
    hero().getProtectedItem();
    // Bubbles do not stack: the first hit uses up both, and the 600 that follows goes through.
    hero().getProtectedItem();
    hero().beHit(5000);
    EXPECT_EQ(hero().hp, 1000);
    hero().beHit(600);
    hero().getAddHpItem();
    EXPECT_EQ(hero().hp, 650);
    // The shield rate is added to the usual quarter: 0.2755 of 1000 is 275.5, and the fraction is
    // dropped, so 650 becomes 925.
    hero().shieldRate = 0.0255f;
    hero().getAddHpItem();
    EXPECT_EQ(hero().hp, 925);
    hero().getAddHpItem();
    EXPECT_EQ(hero().hp, 1000);
}

TEST_F(Fighter, TheFifthLevelIsAThreeSecondRampageThatWaitsWhileFireIsHeld) {
    flyFiring({.fighter = 1003, .stars = 3});
    const Skeleton& skeleton = the<Skeleton>(&hero());
    // One upgrade at level 4 starts the fifth level, whose volley is a centre shot and four pairs,
    // 9 in all. Level 4 has three pairs and so 7.
    hero().getBulletUpgradeItem();
    EXPECT_EQ(nextVolley(), 9u);
    runFor(1.75f);
    EXPECT_EQ(skeleton.getAnimation(), "rampage_state");
    EXPECT_TRUE(skeleton.isVisible() && !hero().body->isVisible());

    // The two seconds without fire must not be taken from the rampage: about 1.2 of its 3 seconds
    // are left before and after.
    hero().stopShootBullet();
    runFor(2);
    EXPECT_NEAR(hero().rampageLeft, 1.2f, 0.01f);
    hero().startShootBullet();
    runFor(1);
    EXPECT_EQ(nextVolley(), 9u);
    runFor(0.8f);
    EXPECT_EQ(hero().bulletLevel, 4);
    EXPECT_EQ(hero().energy, 9);
    EXPECT_EQ(nextVolley(), 7u);
    EXPECT_TRUE(!skeleton.isVisible() && hero().body->isVisible());
}

TEST_F(Fighter, ARampagePickUpIsRenewedByAnotherAndEndsAtTheOldLevel) {
    flyFiring();
    overhear({event::UpdateEnergy});
    hero().getRampageItem();
    runFor(2);
    hero().getRampageItem();
    // 4.5 seconds after the first pick-up but 2.5 after the second, so fire at level 5 shows that
    // the time was renewed.
    runFor(2.5f);
    EXPECT_EQ(nextVolley(), 5u);
    runFor(0.7f);
    EXPECT_EQ(nextVolley(), 1u);
    EXPECT_EQ(sounds.count("sound/rampage.mp3"), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Fighter, DiesOnceDropsItsUpgradesAndComesBackInvincible) {
    flyFiring({.fighter = 1004, .wingman = 2002, .missile = 3004, .stars = 3});
    // Keeps the HUD from reacting to the events of the death that are posted here.
    hud().stopObservingAll();
    overhear({event::PauseGame, event::SceneShake, event::HideEnergy, event::HeroDie});
    hero().setPosition({100, 1000});
    hero().getRampageItem();
    hero().beHit(5000);
    // The second deadly hit must do nothing: the items and the events below would otherwise come
    // twice.
    hero().beHit(5000);
    EXPECT_EQ(enemies().getItemNum(), 3);
    EXPECT_EQ(hero().bulletLevel, 1);

    // This event must not set a dead fighter firing again.
    post(event::BossEndChange);
    sweepShots();
    EXPECT_TRUE(watch(1.4f).empty());
    EXPECT_FALSE(findWhere<Sprite>([](Sprite& part) { return part.isShown(); }, &hero()));
    runFor(1);
    EXPECT_THAT(heard, testing::ElementsAre("pauseGame", "sceneShake", "hideEnergy", "heroDie"));

    hero().reLife();
    // Protection after the return ends between 2.4 and 2.6 seconds, so the deadly hit here is
    // ignored and the later one costs 100.
    runFor(2.4f);
    hero().beHit(5000);
    EXPECT_EQ(hero().hp, 1000);
    EXPECT_THAT(hero().getPosition(), isNear(Vec2{360, 200}));
    EXPECT_TRUE(hero().body->isShown() && hero().leftWingman->isShown() && hero().shooting);
    runFor(0.2f);
    hero().beHit(100);
    EXPECT_EQ(hero().hp, 900);
}

TEST_F(Fighter, TheCurrentOneDoesNotOutliveItsBattle) {
    fly();
    const Weak<HeroPlane> first = &HeroPlane::getInstance();
    EXPECT_EQ(first.get(), &hero());
    showScene<Scene>();
    tick();
    EXPECT_FALSE(first);
    // Without a battle the call still gives a plane, one that is in no running scene. The next
    // battle must replace and free it.
    const Weak<HeroPlane> standIn = &HeroPlane::getInstance();
    EXPECT_FALSE(standIn->isRunning());
    fly();
    EXPECT_EQ(&HeroPlane::getInstance(), &hero());
    EXPECT_FALSE(standIn);
}

TEST_F(Fighter, CannotDieInTheGuidedFight) {
    flyGuided();
    pupil->hp = 200;
    pupil->beHit(100000);
    EXPECT_FLOAT_EQ(pupil->hp, 190);
    // A hit of this size took just 10 points above; the long series shows that many small losses
    // do not add up to a death either.
    for (int hits = 0; hits < 5000; ++hits)
        pupil->beHit(100000);
    EXPECT_FALSE(pupil->dead);
}

TEST_F(Fighter, BorrowsTheLightArmourAndLosesItToTheBeam) {
    flyGuided();
    overhear({event::GuideStopOver, event::GuideWarning, event::GuideSkill});
    post(event::GuideStop);
    EXPECT_FALSE(pupil->shooting);
    pupil->changeArmoured();
    await("the assembly", [&] { return !heard.empty(); });
    runFor(0.6f);
    EXPECT_EQ(pupil->attack, cell(1004, EquipmentColumn::Attack1));
    EXPECT_EQ(pupil->leftWingman->getPosition(), (Vec2{-150, 0}));
    EXPECT_EQ(pupilGuns->liveBullets.back()->getBody()->getFrame(), findPicture("bullet/hero_bullet_4_5.png"));

    runFor(4);
    post(event::GuideLaser);
    // The beam undoes the whole loan: the wingmen go, and attack and bullets are those of fighter
    // 1000 again.
    runFor(2.6f);
    EXPECT_TRUE(findAll<Wingman>(pupil).empty());
    EXPECT_EQ(pupil->attack, cell(1000, EquipmentColumn::Attack1));
    EXPECT_EQ(pupilGuns->liveBullets.back()->getBody()->getFrame(), findPicture("bullet/hero_bullet_0.png"));
    EXPECT_THAT(heard, testing::ElementsAre("guideStopOver", "guideWarning", "guideSkill"));
}

TEST_F(Fighter, TheBeamIsHarmlessWithoutArmourOrWingmen) {
    flyGuided();
    post(event::GuideLaser);
    runFor(1);
    EXPECT_TRUE(pupil->shooting && pupil->body->isVisible());
}

using PickUps = FighterFixture;

// Places an item without setting it in motion; a test calls itemMove or scheduleUpdate for that.
Item& drop(int id, Vec2 position) {
    Item& item = *EnemyLayer::getInstance()->addItem(id);
    item.setItemPos(position);
    return item;
}

TEST_F(PickUps, DriftDownTowardsTheMiddleAndStayOnScreen) {
    fly();
    // Out of the way, so that the items are not picked up.
    hero().setPosition({-500, 0});
    for (const Vec2 start : {Vec2{3, 600}, Vec2{716, 600}, Vec2{200, 1300}}) {
        Item& item = drop(Item::Rampage, start);
        const Vec2 placed = item.getPosition();
        EXPECT_EQ(placed.x, std::clamp(start.x, 6.0f, 714.0f));
        item.itemMove();
        tick();
        const Vec2 step = item.getPosition() - placed;
        EXPECT_NEAR(step.length(), 5, 1e-3);
        EXPECT_EQ(step.x > 0, start.x < 360);
        // The angle below the horizontal, from the drop in one step of length 5: between 15 and 45
        // degrees, with a little slack.
        EXPECT_THAT(std::asin(-step.y / 5),
                    testing::AllOf(testing::Ge(toRadians(14.9f)), testing::Le(toRadians(45.1f))));
        // The third item starts above the screen at 1300. Even at 15 degrees it falls about 1.3 a
        // tick, so 30 ticks bring it inside the bounds.
        tick(30);
        for (int ticks = 0; ticks < 1200; ++ticks, tick())
            ASSERT_TRUE((Rect{-5, -5, 730, 1290}).contains(item.getPosition()));
    }
}

TEST_F(PickUps, TheMagnetHoldsADiamondOnceItIsNearAndLetsGoInThePool) {
    fly();
    Item& diamond = drop(Item::SmallDiamond, {360, 625});
    diamond.scheduleUpdate();
    tick(5);
    EXPECT_EQ(diamond.getY(), 625);
    // One unit closer: at 425 from the fighter the diamond stayed, at 424 it is caught. Each tick
    // then covers 7% of the way, here from 624 to 594.32, and any fall in progress is cancelled.
    diamond.setY(624);
    diamond.runTagged(Item::FallTag, wait(5));
    tick();
    EXPECT_NEAR(diamond.getY(), 0.07f * 200 + 0.93f * 624, 1e-3);
    EXPECT_FALSE(diamond.hasAction(Item::FallTag));
    // Far outside the range again, yet a diamond once caught keeps coming.
    diamond.setY(1200);
    EXPECT_TRUE(runUntil([] { return g_GameInfo.battleDiamonds == 1; }, 1));

    Item& again = drop(Item::ColorDiamond, {360, 1000});
    // The same object comes back from the pool, so a hold left over from its last use would pull
    // it in below.
    ASSERT_EQ(&again, &diamond);
    again.scheduleUpdate();
    tick(5);
    EXPECT_EQ(again.getY(), 1000);
}

TEST_F(PickUps, EveryKindHasItsPicturesAndOnlyPowerUpsHaveACircle) {
    fly();
    addSheet("guide.plist");
    for (int id = Item::ArmourBox; id >= Item::BulletUpgrade; --id) {
        Item& item = drop(id, {360, 1000});
        const std::vector<Sprite*> parts = findAll<Sprite>(&item);
        EXPECT_EQ(parts.at(0)->hasActions(), id != Item::Hp && id != Item::ArmourBox) << id;
        EXPECT_EQ(parts.at(1)->isVisible(), !Item::isDiamond(id) && id != Item::ArmourBox) << id;
        EXPECT_EQ(parts.at(0)->getGlobalZ(), 0) << id;
        // Called on every kind before it goes back to the pool, so that whatever this changes
        // would show up in the checks of the next item.
        item.moveArmouredToHero();
        enemies().removeItem(&item);
    }
}

} // namespace
} // namespace support
