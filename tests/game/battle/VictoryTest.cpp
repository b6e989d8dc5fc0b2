/*
 * Checks what a won battle pays and what it stores. The win helper starts a quiet battle, fills in
 * its counters and adds the win screen, which works out stars, coins and rewards from them. Tests
 * relaunch between wins to read the result back from the save, or run the clock to watch the
 * rewards appear.
 */
#include "game/battle/GameWinLayer.h"
#include "game/foundation/BossInfoManager.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/ItemBox.h"
#include "game/meta/RewardNode.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

class Victory : public BattleFixture {
protected:
    struct Result {
        int level = 2;
        int killed = 10; ///< of ten
        int diamonds = 0;
        int score = 0;
    };

    GameWinLayer& win(const Result& result) {
        startQuietBattle(result.level);
        // The counters are filled in before the screen is added, because tests read its texts and
        // the user data straight afterwards.
        g_GameInfo.enemiesProduced = 10;
        g_GameInfo.enemiesKilled = result.killed;
        g_GameInfo.battleDiamonds = result.diamonds;
        g_GameInfo.score = result.score;
        return *fight().add<GameWinLayer>();
    }
};

TEST_F(Victory, TheBestStarsAreKeptAndOnlyTheFirstThreeGiveCoins) {
    userData().currentHard = 1;
    const struct {
        int killed, storedStars, coins;
        const char* reward;
    } wins[] = {{8, 2, 0, "+0"}, {7, 2, 0, "+0"}, {9, 3, 3, "+3"}, {9, 3, 3, "+0"}};
    // Eight of ten store two stars, and seven do not lower them. Nine store the third star and pay
    // three coins, but the same result again pays nothing.
    for (const auto& [killed, storedStars, coins, reward] : wins) {
        EXPECT_EQ(win({.level = 4, .killed = killed}).rewardText->getText(), reward);
        launchSkippingLoading();
        EXPECT_EQ(userData().levelStars[1][3], storedStars);
        EXPECT_EQ(userData().starCoins, coins);
    }
    // 8 + 7 + 9 + 9 kills, so repeated wins count here although they pay no more coins.
    EXPECT_EQ(userData().killedTotal, 33);
    EXPECT_FALSE(userData().allKilledOnce);

    win({.level = 2});
    EXPECT_TRUE(userData().allKilledOnce);
    // The entry for this difficulty stays at 4 after the later win of level 2, as it holds the
    // furthest level.
    EXPECT_THAT(userData().completeLevel, testing::ElementsAre(0, 4, 0));
}

TEST_F(Victory, TheCountUpEndsOnTheTotalsWithTheDiamondShieldsQuarter) {
    userDataManager().addEqument(4004);
    userData().curShieldId = 4004;
    const GameWinLayer& screen = win({.diamonds = 10, .score = 50});
    // Ten diamonds and a quarter make 12.5, rounded down to 12, on top of the 100 at the start.
    // They are in the purse at once, before the count on the screen has run.
    EXPECT_EQ(userData().diamonds, 112);
    tick(5);
    EXPECT_EQ(screen.diamondText->getText(), "+5");
    runFor(1);
    EXPECT_EQ(screen.diamondText->getText(), "+12");
    EXPECT_EQ(screen.scoreText->getText(), "50");
}

TEST_F(Victory, LeavingJustAsTheRewardIsShownCarriesNothingIntoTheNextBattle) {
    win({.level = 50});
    int ticks = 0;
    // Measures how many ticks pass before the reward is shown. The second win holds its button
    // down until just before that moment, so leaving and reward fall together.
    for (; !findNode<ItemBox>(); ++ticks, tick())
        ASSERT_LT(ticks, 600);

    press(centerOf(*win({.level = 51}).button));
    tick(ticks - 2);
    lift();
    tick();
    ASSERT_TRUE(findNode<ChooseLevelScene>());
    EXPECT_EQ(g_GameInfo.battleDiamonds, 0);
}

TEST_F(Victory, ASpecialLevelPaysOnceHoweverEarlyThePlayerLeaves) {
    tap(win({.level = 51, .killed = 1}).button);
    tick();
    EXPECT_TRUE(findNode<ChooseLevelScene>());
    launchSkippingLoading();
    win({.level = 51});
    runFor(4);
    EXPECT_FALSE(findNode<ItemBox>());
    // The 100 at the start plus one payment of 2000. The second win adds nothing, though the first
    // was left after a single tick.
    EXPECT_EQ(userData().diamonds, 2100);
    EXPECT_EQ(userData().starCoins, 3);

    userData().currentHard = 2;
    win({.level = 51});
    runFor(4);
    EXPECT_TRUE(findNode<ItemBox>());
    EXPECT_EQ(userData().diamonds, 4100);
    EXPECT_EQ(userDataManager().getAllLevelStarNum(), 0);
}

TEST_F(Victory, ABossLevelGivesBombsEveryTimeAndItsEquipmentOnce) {
    win({.level = 3});
    launchSkippingLoading();
    EXPECT_TRUE(userDataManager().hasEqument(2001));
    win({.level = 3});
    runFor(4);
    EXPECT_FALSE(findNode<RewardNode>());
    EXPECT_EQ(userData().skillNum, 5);
    // Still the 100 from the start: winning the boss again does not turn its equipment into
    // diamonds.
    EXPECT_EQ(userData().diamonds, 100);
}

TEST_F(Victory, EquipmentThatIsOwnedBecomesDiamondsShownAfterTheStars) {
    userDataManager().addEqument(2001);
    win({.level = 3});
    runFor(0.5f);
    EXPECT_FALSE(findNode<RewardNode>());
    runFor(3);
    EXPECT_TRUE(findNode<RewardNode>());
    EXPECT_EQ(userData().diamonds, 100 + BossInfoManager::getInstance().getBossReward_2(3001));
}

TEST_F(Victory, TheHarderDifficultiesGiveNoBossReward) {
    userData().currentHard = 1;
    win({.level = 3});
    EXPECT_FALSE(userDataManager().hasEqument(2001));
    EXPECT_EQ(userData().bossRewardTaken[0], 0);
}

TEST_F(Victory, OnlyTheTutorialsBattleStepsMoveOn) {
    // Steps 1 and 4 are left by winning a battle, the others stay as they are.
    for (const auto& [before, after] : {std::pair{1, 2}, {2, 2}, {3, 3}, {4, 5}, {5, 5}}) {
        userData().guideStep = before;
        win({.level = 4});
        EXPECT_EQ(userData().guideStep, after);
    }
}

} // namespace
} // namespace support
