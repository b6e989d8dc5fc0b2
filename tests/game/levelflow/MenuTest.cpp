/*
 * Checks the bars over the map: the counters, the difficulty button and the dot that announces an
 * achievement. The tests change the live record or the saved one, then post an event or tap a
 * button and read the menu's nodes. Changing the record alone does not alter the menu; the
 * matching event makes it look again.
 */
#include "LevelFlowFixture.h"

namespace support {
namespace {

using Menu = LevelFlowFixture;

TEST_F(Menu, CountersAppearWithTheBarsAndFollowTheRecord) {
    launchWith([](UserData& record) { giveStars(record, 2, 7); });
    showScene<ChooseLevelScene>();
    userData().diamonds = 250;
    // The bars are not in yet and the counters are still null, so these events must pass without
    // touching them. The 250 diamonds show up later, when the counter is made.
    post(event::UpdateDiamond);
    post(event::UpdateStarCoin);
    EXPECT_FALSE(menu().diamondCounter);

    runFor(6);
    // The long run shows that the labels are made once and not added again.
    EXPECT_EQ(findAll<Label>(menu().topBar).size(), 3u);
    EXPECT_EQ(menu().diamondCounter->getText(), "250");
    EXPECT_EQ(menu().starCounter->getText(), "7");

    userData().diamonds = 30;
    userData().starCoins = 4;
    post(event::UpdateDiamond);
    post(event::UpdateStarCoin);
    EXPECT_EQ(menu().diamondCounter->getText(), "30");
    EXPECT_EQ(menu().starCoinCounter->getText(), "4");
}

TEST_F(Menu, DifficultyMovesOnAfter24LevelsAndIsSaved) {
    struct Case {
        int hard, levelsWon, next;
    };
    // Below 24 wins the button returns to difficulty 0, which from 0 itself means no change and a
    // tip. With 24 it moves on by one, and from the last it wraps to 0.
    for (const Case& c : {Case{0, 23, 0}, Case{0, 24, 1}, Case{1, 23, 0}, Case{1, 24, 2}, Case{2, 39, 0}}) {
        SCOPED_TRACE(fmt::format("{} levels on difficulty {}", c.levelsWon, c.hard));
        openMap([&](UserData& record) {
            record.currentHard = c.hard;
            record.completeLevel[c.hard] = c.levelsWon;
            // The map of the new difficulty must open at the level stored for that difficulty,
            // which the last check finds at mid-screen.
            record.lastChosenLevel[c.next] = 10;
        });
        tap(menu().child(ChooseLevelMenuLayer::HardButtonTag));
        EXPECT_EQ(readSave().currentHard, c.next);
        EXPECT_EQ(menu().hardText->getText(), localized(UiTextDictionary, "hard_text_%d", c.next));
        EXPECT_EQ(says(localized(TestDictionary, "tip_str[2]")), c.next == c.hard);
        EXPECT_EQ(findAll<ChooseLevelLayer>().size(), 1u);
        EXPECT_EQ(centerOf(*levelNode(10)).y, 640);
    }
}

TEST_F(Menu, DotShowsFromEachGoalUntilItsStageIsClaimed) {
    // Each sets a counter to its first goal, less `shortBy`, in the order in which the stages are stored.
    using Reach = void (*)(UserData&, int shortBy);
    const Reach goals[] = {
        [](UserData& r, int shortBy) { r.upgradesBought = 5 - shortBy; },
        [](UserData& r, int shortBy) {
            // Item 3001 with one star, or with none when a star short.
            r.owned[2] = {{3001}, {1 - shortBy}};
        },
        [](UserData& r, int shortBy) { r.completeLevel[0] = 2 - shortBy; },
        [](UserData& r, int shortBy) { r.killedTotal = 1000 - shortBy; },
        [](UserData& r, int shortBy) { giveStars(r, 1, 10 - shortBy); },
        [](UserData& r, int shortBy) { r.revivesBought = 10 - shortBy; },
        [](UserData& r, int shortBy) { r.loginDay += 1 - shortBy; },
        [](UserData& r, int shortBy) { r.allKilledOnce = shortBy == 0; },
        [](UserData& r, int shortBy) { r.bossKills[0] = 3 - shortBy; },
        [](UserData& r, int shortBy) { r.bossKills[1] = 3 - shortBy; },
    };
    // The place of the login goal in `goals` and in `achieveStage`.
    constexpr int DailyLogin = 6;
    openMap();
    const UserData fresh = userData();
    const auto dotShows = [&](int place, int shortBy, int stage) {
        // Starts from the same record each time, so that a goal reached earlier cannot light the
        // dot.
        userData() = fresh;
        goals[place](userData(), shortBy);
        userData().achieveStage[place] = stage;
        post(event::CheckAchievement);
        return menu().achievementDot->isVisible();
    };
    for (int place = 0; place < std::ssize(goals); ++place) {
        SCOPED_TRACE(place);
        // One short of the goal, the dot stays off; at the goal it shows. With the first stage
        // claimed it goes out, except for the login goal, and at stage 101 it stays off for that
        // one too.
        EXPECT_FALSE(dotShows(place, 1, 1));
        EXPECT_TRUE(dotShows(place, 0, 1));
        EXPECT_EQ(dotShows(place, 0, 2), place == DailyLogin);
        EXPECT_FALSE(dotShows(place, 0, 101));
    }
}

} // namespace
} // namespace support
