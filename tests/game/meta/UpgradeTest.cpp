// The upgrade tracks and their help.
#include "MetaFixture.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/ExplainLayer.h"

namespace support {
namespace {

using Screen = EquipmentUpgradLayer;

class Upgrades : public MetaFixture {
protected:
    static Node* row(int track) { return the<Screen>().rowOf(track); }
    static Node* button(int track) { return row(track)->child(Screen::UpgradeTag); }
};

TEST_F(Upgrades, ALevelCostsItsPriceAndNoMore) {
    struct Case {
        int track, level, cost;
    };
    // Enough progress to keep the cap on levels, tested further down, above the levels bought
    // here.
    userData().completeLevel[0] = 39;
    // Track 0 has the steeper prices. In the cases of the other tracks a level costs 100 times its
    // number: the step from 24 to 25 costs 2500.
    for (const auto [track, level, cost] : {Case{0, 0, 100},
                                            {0, 8, 2000},
                                            {0, 9, 2500},
                                            {0, 10, 3000},
                                            {0, 24, 10000},
                                            {1, 0, 100},
                                            {3, 9, 1000},
                                            {4, 24, 2500}}) {
        SCOPED_TRACE(cost);
        userData().equLevel[track] = level;
        userData().diamonds = cost - 1;
        // The count of upgrades runs on through the cases, so the old value is kept for
        // comparison.
        const int bought = userData().upgradesBought;
        open<Screen>();
        EXPECT_EQ(textOf(row(track), Screen::CostTag), numbered("%d", cost));
        hammer(button(track));
        EXPECT_EQ(tip(), localized(TestDictionary, "tip_str[1]"));
        EXPECT_EQ(writes, 0);

        // The one missing diamond, added without reopening: the first of the five taps empties the
        // purse, and the others can buy nothing.
        ++userData().diamonds;
        hammer(button(track));
        EXPECT_EQ(readSave().diamonds, 0);
        EXPECT_EQ(readSave().equLevel[track], level + 1);
        EXPECT_EQ(readSave().upgradesBought, bought + 1);
        EXPECT_THAT(posted, ElementsAre(event::UpdateDiamond, event::RemoveGuideLayer));
    }
}

TEST_F(Upgrades, ProgressCapsATrack) {
    // The limit is 3 * (levelsWon / 3 + 1) in whole numbers: 5 wins give 6, 6 wins give 9.
    for (const auto& [levelsWon, limit] : {std::pair{0, 3}, {3, 6}, {5, 6}, {6, 9}}) {
        userData().completeLevel[0] = levelsWon;
        userData().equLevel[HpTrack] = 0;
        userData().diamonds = 100000;
        open<Screen>();
        // Twelve taps are more than the eight levels the highest limit allows, so the last ones
        // are refused and bring the tip.
        hammer(button(HpTrack), 12);
        // The track stops one below the limit. At limit 3 it buys two levels for 100 + 200 = 300,
        // which is 50 * 3 * 2.
        EXPECT_EQ(readSave().equLevel[HpTrack], limit - 1);
        EXPECT_EQ(readSave().diamonds, 100000 - 50 * limit * (limit - 1));
        EXPECT_EQ(tip(), numbered(localized(TestDictionary, "up_skill_tip"), limit, limit));
    }
}

TEST_F(Upgrades, ATrackGainsFivePercentALevelAndEndsAt25) {
    // This progress lifts the other limit out of the way, so the track's own end at 25 is what
    // stops it.
    userData().completeLevel[0] = 39;
    userData().diamonds = 100000;
    const Node* root = open<Screen>().root;
    constexpr int effectTag = Screen::FirstEffectTag + int{DefenceTrack};
    for (int level = 1; level <= MaxTrackLevel; ++level) {
        tap(button(DefenceTrack));
        EXPECT_EQ(textOf(row(DefenceTrack), Screen::BonusTag), numbered("%d%%", 5 * level));
    }
    hammer(button(DefenceTrack));
    // 100 * (1 + 2 + ... + 25) = 32500, so the five extra taps cost nothing.
    EXPECT_EQ(readSave().diamonds, 100000 - 32500);
    EXPECT_EQ(textOf(row(DefenceTrack), Screen::LevelTag), "25/25");
    EXPECT_TRUE(row(DefenceTrack)->child(Screen::MaxedTag)->isVisible());
    EXPECT_TRUE(shows(root, effectTag, "equipment_upgrad_layer/equ_2_1.png"));
    // The changed effect picture lasts a moment; 0.6 s later the resting one is back.
    runFor(0.6f);
    EXPECT_TRUE(shows(root, effectTag, "equipment_upgrad_layer/equ_2_0.png"));
}

TEST_F(Upgrades, TutorialEndsWithOneFreeLevelOrWithGoingBack) {
    userData().diamonds = 0;
    userData().guideStep = GuideUpgrade;
    open<Screen>();
    EXPECT_THAT(guideCodes, ElementsAre(14));
    EXPECT_THAT(centerOf(*button(AttackTrack)), isNear(Vec2{605, 945}));
    // One level is free, even with an empty purse. The tutorial ends with it, so the other four
    // taps get nothing.
    hammer(button(AttackTrack));
    EXPECT_EQ(readSave().equLevel[AttackTrack], 1);
    EXPECT_EQ(readSave().diamonds, 0);
    EXPECT_EQ(readSave().guideStep, GuideDone);
    posted.clear();
    tap(the<Screen>().root->child(Screen::BackTag));
    EXPECT_THAT(posted, IsEmpty());

    // The other way out: going back without taking the free level also ends the tutorial, and
    // saves that.
    userData().guideStep = GuideUpgrade;
    tap(open<Screen>().root->child(Screen::BackTag));
    EXPECT_FALSE(findNode<Screen>());
    EXPECT_EQ(readSave().guideStep, GuideDone);
    EXPECT_THAT(posted, ElementsAre(event::GuideBackOver, event::CheckAchievement));
}

TEST_F(Upgrades, HelpIsModalAndItsLinesStayOnTheirPanel) {
    settings.size = {960, 1280};
    for (const auto& [language, fourthLine] : {std::pair{English, 585}, {Dutch, 535}}) {
        settings.language = language;
        launchSkippingLoading(tutoredSave());
        tap(open<Screen>().root->child(Screen::HelpTag));
        const Label* line = findWhere<Label>(
            [](Label& label) { return label.getText() == localized(TestDictionary, "explain_str[3]"); });
        // Stops here if the line is missing, because the next check dereferences it.
        ASSERT_TRUE(line);
        EXPECT_THAT(centerOf(*line), isNear(Vec2{490, fourthLine}));
        // This button belongs to the screen behind the help; as nothing is written, the tap did
        // not get through.
        tap(button(HpTrack));
        EXPECT_EQ(writes, 0);
        // The two languages close the help with different buttons, so both are tried.
        tap(the<ExplainLayer>().root->child(language == Dutch ? ExplainLayer::CloseTag : ExplainLayer::OkTag));
        EXPECT_FALSE(findNode<ExplainLayer>());
    }
}

} // namespace
} // namespace support
