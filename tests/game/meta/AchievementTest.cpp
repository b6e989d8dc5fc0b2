// Reaching and claiming achievements.
#include "MetaFixture.h"
#include "game/meta/AchievementLayer.h"

namespace support {
namespace {

using Screen = AchievementLayer;

class Achievements : public MetaFixture {
protected:
    static Node* row(int number) { return the<Screen>().rows[number]; }
    static bool isClaimable(int number) { return row(number)->child(Screen::ClaimTag)->isVisible(); }

    /// Returns the diamonds that reached the save file.
    int claim(int number) {
        // The touch goes to the button's place on the screen, so these rows must first be dragged
        // up by 600 and come to rest.
        if (number >= LoginAchievement) {
            drag({300, 300}, {300, 900});
            runFor(1);
        }
        // The old amount comes from memory and the new one from the save, so a reward not yet
        // written counts as 0. The button gets five taps, and a double payment would show in the
        // result.
        const int before = userData().diamonds;
        hammer(row(number)->child(Screen::ClaimTag));
        const int paid = readSave().diamonds - before;
        EXPECT_EQ(textOf(the<RewardPopUp>().root, RewardPopUp::TextTag), numbered("x%d", paid));
        acceptReward();
        return paid;
    }
};

TEST_F(Achievements, EachRowOpensAtItsGoalAndPaysOnce) {
    struct Case {
        int row;
        std::int32_t* measure;
        int goal, percentJustShort, reward;
    };
    // The cases point into this live record, which open then saves.
    UserData& record = userData();
    record.owned[0].ownedIds[0] = 1001;
    record.levelStars[1][0] = 3; // only the first difficulty's stars count
    // Nine stars on three levels. The case for stars then sets the first level to 0, which is 9 of
    // 10 or 90%, and to 1, which makes ten.
    std::fill_n(record.levelStars[0] + 1, 3, 3);
    // The goal is the value to store in the measure, not always the total the row asks for.
    // Percentages are rounded down: 2 of 3 bosses make 66, 999 of 1000 kills make 99.
    for (const Case& c : {Case{LevelsAchievement, &record.completeLevel[0], 2, 50, 50},
                          {EvolveAchievement, &record.owned[0].ownedStars[0], 1, 0, 100},
                          {StarsAchievement, &record.levelStars[0][0], 1, 90, 50},
                          {KillsAchievement, &record.killedTotal, 1000, 99, 100},
                          {UpgradesAchievement, &record.upgradesBought, 5, 80, 50},
                          {RevivesAchievement, &record.revivesBought, 10, 90, 100},
                          {NormalBossesAchievement, &record.bossKills[0], 3, 66, 1000},
                          {HardBossesAchievement, &record.bossKills[1], 3, 66, 1000}}) {
        SCOPED_TRACE(c.row);
        *c.measure = c.goal - 1;
        open<Screen>();
        EXPECT_FALSE(isClaimable(c.row));
        EXPECT_TRUE(isGray(row(c.row), Screen::IconTag));
        EXPECT_EQ(textOf(row(c.row), Screen::ProgressTag), numbered("Progress %d%%", c.percentJustShort));

        *c.measure = c.goal;
        // Opening again also clears posted, so the events checked below belong to this claim and
        // the closing.
        open<Screen>();
        EXPECT_EQ(claim(c.row), c.reward);
        EXPECT_FALSE(isClaimable(c.row));
        EXPECT_FALSE(isGray(row(c.row), Screen::IconTag));
        tap(the<Screen>().root->child(Screen::CloseTag));
        EXPECT_THAT(posted, ElementsAre(event::UpdateDiamond, event::CheckAchievement));
    }
    // Stages start at 1 and a claim adds one. The two left at 1 belong to the rows not claimed
    // here, AllKilledAchievement and LoginAchievement.
    EXPECT_THAT(readSave().achieveStage, ElementsAre(2, 2, 2, 2, 2, 2, 1, 1, 2, 2));
}

TEST_F(Achievements, LaddersAreClimbedOneClaimAtATimeToTheirEnd) {
    UserData& record = userData();
    record.completeLevel[0] = 39;
    record.owned[3] = {{4001}, {3}};
    std::ranges::fill(record.levelStars[0], 3);
    record.allKilledOnce = true;
    record.upgradesBought = record.revivesBought = 125;
    open<Screen>();
    for (const auto& [number, stages, total] : {std::tuple{LevelsAchievement, 12, 5700},
                                                {EvolveAchievement, 3, 600},
                                                {StarsAchievement, 10, 500},
                                                {AllKilledAchievement, 1, 1000},
                                                {UpgradesAchievement, 10, 950},
                                                {RevivesAchievement, 10, 5500}}) {
        SCOPED_TRACE(number);
        int paid = 0;
        // The screen stays open: with the whole ladder already reached, a claim has to make the
        // next stage claimable in the same row.
        for (int stage = 1; stage <= stages; ++stage)
            paid += claim(number);
        EXPECT_EQ(paid, total);
        EXPECT_FALSE(isClaimable(number));
        EXPECT_FALSE(row(number)->child(Screen::ProgressTag)->isVisible());
    }
    EXPECT_EQ(textOf(row(LevelsAchievement), Screen::NameTag), "Trailblazer 12");
    EXPECT_EQ(textOf(row(LevelsAchievement), Screen::DescriptionTag), "Win level 36 on Easy.");
    EXPECT_EQ(textOf(row(EvolveAchievement), Screen::DescriptionTag), "Own equipment with 3 stars.");
}

TEST_F(Achievements, AClaimResetsTheKillCounter) {
    // 2500 is well past the first goal of 1000, yet the other 1500 are not carried over: the next
    // 2000 count from 0.
    userData().killedTotal = 2500;
    open<Screen>();
    claim(KillsAchievement);
    EXPECT_EQ(readSave().killedTotal, 0);
    EXPECT_EQ(textOf(row(KillsAchievement), Screen::DescriptionTag), "Destroy 2000 enemies.");
}

TEST_F(Achievements, TheDailyGiftComesWithEachNewDay) {
    // The dates share their second number, so comparing that alone would take them for one day.
    for (const Date day : {Date{5, 16}, Date{6, 16}}) {
        open<Screen>();
        EXPECT_FALSE(isClaimable(LoginAchievement));
        setClock(noonOf(day));
        open<Screen>();
        EXPECT_EQ(claim(LoginAchievement), 100);
        EXPECT_TRUE(isGray(row(LoginAchievement), Screen::IconTag));
        // A restart on the day of the claim; the next round begins by checking that the gift is
        // still closed.
        launchSkippingLoading();
    }
}

} // namespace
} // namespace support
