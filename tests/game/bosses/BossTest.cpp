/*
 * Follows a boss through its life: warning, first phase, change, second phase and death, with its
 * health bars, its parts and its shield. The fixture summons the boss and waits for its first
 * move, after which the tests deal damage by setHarm and let time pass. Some tests rewrite or
 * erase records in the player data before the boss is made, since it is built from them.
 */
#include "BossFixture.h"
#include "engine/ui/ui.h"

namespace support {
namespace {

using testing::ElementsAre;

using BossLife = BossFixture;

TEST_F(BossLife, GoesFromTheWarningThroughTwoPhasesToItsDeath) {
    userData().currentHard = 1;
    summon(3001);
    listenTo({event::WarningEnd, event::BossStartChange, event::BossEndChange, event::BossDie});
    // The first phase has 0.3 of this health and the second has all of it, so the boss takes 1.3
    // times this amount in total.
    const float full = 2 * userDataManager().getEnemyDataById(3001).floatAt(EnemyColumn::Hp);
    EXPECT_FALSE(boss->isVisible());
    EXPECT_EQ(layer->activeBar, nullptr);

    awaitFight();
    EXPECT_EQ(sounds.music, "sound/boss_bg.mp3");
    EXPECT_THAT(boss->getPosition(), isNear(Vec2{0, 0}));
    EXPECT_EQ(the<Label>(layer).getText(), "Scarabex");
    EXPECT_FLOAT_EQ(boss->hp, full * 0.3f);
    boss->setHarm(boss->hp / 2);
    EXPECT_EQ(layer->blueBar->getPercent(), 50);

    boss->setHarm(full * 5);
    EXPECT_EQ(boss->hp, full) << "nothing carries over";
    EXPECT_TRUE(boss->suspended);
    EXPECT_FALSE(layer->blueBar->isVisible());
    awaitFight();
    post(event::UniqueSkill);
    // The bomb takes about a tenth of the health.
    EXPECT_NEAR(layer->redBar->getPercent(), 90, 1);

    boss->setHarm(full);
    // The second blow falls on a boss that is already dead. The list of events below shows that
    // its death is still announced just once.
    boss->setHarm(full);
    EXPECT_FALSE(layer->barBackground->isVisible());
    runFor(6);
    EXPECT_FALSE(boss->isVisible());
    EXPECT_THAT(heard, ElementsAre("warningEnd", "bossStartChange", "bossEndChange", "bossDie"));
}

TEST_F(BossLife, OnlyTheFirstDeathOfALaunchIsTheLongOne) {
    for (const float seconds : {3.6f, 2.1f, 2.1f}) {
        meet(3003, 2);
        boss->setHarm(boss->hp);
        // Looks 0.15 seconds before and after the expected end. A new boss is met in each round of
        // the same launch, so the shorter deaths do not come from reusing the old one.
        runFor(seconds - 0.15f);
        EXPECT_TRUE(boss->isVisible());
        runFor(0.3f);
        EXPECT_FALSE(boss->isVisible());
    }
}

TEST_F(BossLife, TwoKindsShowTheirBarsOnlyOnceTheyAreHit) {
    for (int type = FirstBoss; type <= LastBoss; ++type) {
        meet(type);
        EXPECT_EQ(layer->activeBar == nullptr, type == 3006 || type == 3010) << type;
        boss->setHarm(1);
        EXPECT_NE(layer->activeBar, nullptr) << type;
    }
}

TEST_F(BossLife, APartPassesItsDamageOnAndFlashesUntilItIsWrecked) {
    meet(3001, 2);
    BossBulletEmit& jawGun = *boss->emitters[3];
    const Skeleton::Slot& slot = *boss->skeleton->findSlot("BOSS4-7-7");
    jawGun.setHarm(3.7f);
    // The fraction is dropped: 3.7 takes 3 from the boss.
    EXPECT_EQ(boss->hp, boss->fullHp - 3);
    EXPECT_FLOAT_EQ(slot.color.g, 0.41f);
    runFor(0.2f);
    EXPECT_EQ(slot.color.g, 1);

    // One point more than the part has left wrecks it, and nothing of that last blow reaches the
    // boss.
    jawGun.setHarm(jawGun.hp + 1);
    EXPECT_EQ(boss->hp, boss->fullHp - 3);
    runFor(0.6f);
    EXPECT_EQ(slot.attachment, "po-4");
    EXPECT_EQ(boss->emitters[4]->hp, 0) << "the second barrel goes with it";
}

TEST_F(BossLife, TheShieldIsUpForOneCycleAndDownForTheNext) {
    const float cycle = playerData().bossMap.at("3012").timeline.back();
    meet(3012);
    EXPECT_FALSE(boss->shieldUp);
    boss->setHarm(boss->hp);
    // The shield belongs to the second phase and is up 1.6 seconds after the first one ends.
    runFor(1.6f);
    ASSERT_TRUE(boss->shieldUp);
    const Vec2 centre = boss->getPosition() + boss->shield->getPosition();
    // A fighter 330 straight below the centre is missed, while one 200 to the left and 200 down,
    // about 283 away, is hit and lights the shield at one place.
    EXPECT_FALSE(boss->hitShiled(fighterAt(centre - Vec2{0, 330})));
    EXPECT_TRUE(boss->hitShiled(fighterAt(centre - Vec2{200, 200})));
    EXPECT_TRUE(boss->shield->child(1)->isVisible());
    EXPECT_FALSE(boss->shield->child(2)->isVisible());
    runFor(cycle + 0.5f);
    EXPECT_FALSE(boss->shieldUp);
    runFor(cycle + 1.2f);
    EXPECT_TRUE(boss->shieldUp);
}

TEST_F(BossLife, EveryTimelineEntryFiresHoweverLongTheCycle) {
    boss_& record = playerData().bossMap.at("3011");
    record.emitters1 = {{.id = "armada_mines", .hp = 1}};
    record.timeline1.clear();
    // 901 times from 0 to 90.0, the last being the cycle's length, for 900 shots by the one part.
    for (int tenth = 0; tenth <= 900; ++tenth)
        record.timeline1.push_back(static_cast<float>(tenth / 10.0));
    record.emitters_id1.assign(900, 0);
    meet(3011);
    listenTo({event::AutoPlane});
    runFor(100);
    // Ten shots a second for 100 seconds. The cycle starts over after 90, so the turn must neither
    // lose nor repeat more than one shot.
    EXPECT_NEAR(heard.size(), 1000, 1);

    heard.clear();
    boss->pauseAll();
    runFor(1);
    EXPECT_TRUE(heard.empty());
    boss->resumeAll();
    runFor(1);
    // After the pause the timeline goes on at its usual rate and does not make up for the shots it
    // missed.
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_EQ(boss->emitters.front()->hp, 0);
}

TEST_F(BossLife, AnUnknownBossOrWeaponIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { create<BossLayer>(3999); }, throwsDataError("3999"));
    playerData().bossMap.erase("3002");
    EXPECT_THAT([this] { summon(3002); }, throwsDataError("3002"));
    playerData().bulletMap.erase("scarabex_jaws");
    EXPECT_THAT([this] { summon(3001); }, throwsDataError("scarabex_jaws"));
}

} // namespace
} // namespace support
