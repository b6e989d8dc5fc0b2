/*
 * Follows a battle from the fighter's fly-in to victory, defeat or reward. Events such as
 * EnemyOver and BossDie stand in for the course of a level, and the tests watch when the victory
 * begins, which shows in the disabled skill button and the win sound. The victory waits for
 * enemies, pick-ups and the boss, and does not come for a fallen fighter.
 */
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/bosses/Boss.h"
#include "game/enemies/Enemy.h"
#include "game/foundation/BossInfoManager.h"
#include "game/meta/RewardNode.h"
#include "game/player/Item.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

using BattleFlow = BattleFixture;

TEST_F(BattleFlow, TheColumnIsCentredOnAWideScreen) {
    // The size has to be set before the launch that reads it. The column is 720 wide, so 900
    // leaves a margin of (900 - 720) / 2 = 90.
    settings.size = {900, 1280};
    launchSkippingLoading();
    startQuietBattle();
    EXPECT_EQ(scene()->child(FightScene::FightLayerTag)->getX(), 90);
    EXPECT_EQ(hud().getX(), 90);
    EXPECT_FALSE(findNode<GuideLayer>());
}

TEST_F(BattleFlow, TheFighterFollowsTheFingersMotionAfterItsFlyInAndStaysOnTheField) {
    startBattle();
    // This drag falls into the fly-in and must not move the fighter from its resting place.
    drag({100, 600}, {300, 600}, 0.2f);
    runFor(0.5f);
    EXPECT_THAT(hero().getPosition(), isNear(Vec2{360, 200}));

    drag({100, 600}, {130, 700});
    // The fighter moves by as much as the finger does, (30, 100), wherever the finger is.
    EXPECT_THAT(hero().getPosition(), isNear(Vec2{390, 300}));
    drag({700, 1100}, {0, 0});
    // The fighter keeps 16.67 units from the sides and 25 from top and bottom, hence also 720 -
    // 16.67 and 1280 - 25 below.
    EXPECT_THAT(hero().getPosition(), isNear(Vec2{16.67f, 25}));
    drag({200, 300}, {1200, 1900});
    EXPECT_THAT(hero().getPosition(), isNear(Vec2{703.33f, 1255}));
}

TEST_F(BattleFlow, TheVictoryWaitsForTheLastEnemyAndTheLastPickUp) {
    startQuietBattle();
    Enemy* straggler = enemies().addEnemy(1001);
    straggler->setPosition({100, 900});
    post(event::EnemyOver);
    runFor(1);
    // An enabled button means that the victory has not begun: the straggler is still alive.
    EXPECT_TRUE(hud().skillButton->isEnabled());

    // The diamond is placed before the straggler goes, so there is no moment without something
    // left to wait for. Its 10 diamonds must be counted when the win sound plays.
    enemies().addItem(Item::LargeDiamond)->setItemPos({600, 1100});
    enemies().removeEnemy(straggler);
    ASSERT_TRUE(runUntil([&] { return sounds.count("sound/win_sprint.mp3") == 1; }));
    EXPECT_EQ(g_GameInfo.battleDiamonds, 10);
    EXPECT_FALSE(hud().skillButton->isEnabled());
    drag({300, 600}, {400, 600});
    EXPECT_EQ(hero().getX(), 360);

    ASSERT_TRUE(runUntil([] { return findNode<GameWinLayer>() != nullptr; }));
    // The fighter has left over the top edge of the field, 250 units above 1280.
    EXPECT_NEAR(hero().getY(), 1530, 0.1f);
}

TEST_F(BattleFlow, AFighterThatIsDownCannotWinOrBeSteered) {
    startQuietBattle();
    hero().beHit(1e6f);
    post(event::EnemyOver);
    drag({300, 600}, {400, 600});
    runFor(1);
    EXPECT_EQ(hero().getX(), 360);
    EXPECT_EQ(sounds.count("sound/win_sprint.mp3"), 0);
}

TEST_F(BattleFlow, TheBossFadesTheMusicAndHoldsBackTheVictory) {
    startQuietBattle();
    fight().addBoss(3001);
    const Boss* first = fight().boss;
    // A second boss is refused while the first is there.
    fight().addBoss(3002);
    EXPECT_EQ(fight().boss, first);
    post(event::EnemyOver);

    // The fade takes 20 ticks, so the volume is at half after 10. Once the music has stopped, the
    // volume must be back at 1, or the next piece would be silent.
    tick(10);
    EXPECT_NEAR(sounds.musicVolume, 0.5f, 0.01f);
    tick(11);
    EXPECT_EQ(sounds.musicState, RecordedAudio::Stopped);
    EXPECT_EQ(sounds.musicVolume, 1);
    EXPECT_TRUE(hud().skillButton->isEnabled());

    // The EnemyOver posted earlier is remembered; the boss's death is all that was still missing.
    post(event::BossDie);
    runFor(0.25f);
    EXPECT_FALSE(hud().skillButton->isEnabled());
}

TEST_F(BattleFlow, LeavingDuringTheFadeRestoresTheVolume) {
    startQuietBattle();
    fight().addBoss(3001);
    tick(10);
    // A new battle cuts the fade off halfway, and the volume must not stay at one half.
    startBattle();
    EXPECT_EQ(sounds.musicVolume, 1);
}

TEST_F(BattleFlow, BossKillsCountUpToThreeOnTheHarderDifficulties) {
    startQuietBattle();
    // Difficulty 0 is not counted, the four kills on 1 stop at 3, and the single one on 2 gives 1.
    for (const int hard : {0, 1, 1, 1, 1, 2}) {
        userData().currentHard = hard;
        post(event::BossDie);
    }
    launchSkippingLoading();
    EXPECT_THAT(userData().bossKills, testing::ElementsAre(3, 1));
}

TEST_F(BattleFlow, ABossChallengePaysItsDiamondsAndKeepsTheHighestStage) {
    // Stage 1 comes second, to show that a lower stage leaves the record at 2.
    for (const auto& [stage, highest] : {std::pair{2, 2}, {1, 2}}) {
        g_GameInfo.mode = BossChallengeMode;
        startQuietBattle(stage);
        const int before = userData().diamonds;
        post(event::EnemyOver);
        ASSERT_TRUE(runUntil([] { return findNode<RewardNode>() != nullptr; }));
        EXPECT_EQ(userData().diamonds - before, BossInfoManager::getInstance().getBossReward_2(3000 + stage));
        EXPECT_EQ(userData().bossComLevel, highest);
        EXPECT_FALSE(findNode<GameWinLayer>());
    }
}

} // namespace
} // namespace support
