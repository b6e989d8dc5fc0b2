/*
 * Works the campaign map as a player does and checks how its nodes look, which touches open a
 * level, where the map opens and which tutorial codes it posts. Tests prepare a record, launch
 * with it and then compare nodes, the chosen level and the resulting screens. Level numbers serve
 * as node tags, with 1 to 39 for the campaign and 50 to 54 for the special levels. MapHints enters
 * the map without waiting, so that its tests can touch the screen before the menu is in.
 */
#include "LevelFlowFixture.h"
#include "engine/graphics/Particles.h"
#include "game/levelflow/BossPreviewLayer.h"

namespace support {
namespace {

class Map : public LevelFlowFixture {
protected:
    // The row is the level, and the column is 2 plus the difficulty.
    static float strengthIn(int row, int column) { return loadTable("data/levelName.csv")[row].floatAt(column); }
};

TEST_F(Map, NodesShowWhatIsWonNextAndLocked) {
    openMap([](UserData& record) {
        record.completeLevel[0] = 3;
        // Stars are stored from index 0, so this is level 2.
        record.levelStars[0][1] = 2;
    });
    EXPECT_TRUE(holds(levelNode(2), "choose_level_layer/nor_star_2.png"));
    EXPECT_TRUE(holds(levelNode(3), "choose_level_layer/boss.png"));
    EXPECT_FALSE(findNode<Skeleton>(levelNode(3)));
    // One particle effect on the whole map, and it sits on level 4, the next to be won.
    EXPECT_EQ(findAll<Particles>(&map()).size(), 1u);
    EXPECT_TRUE(findNode<Particles>(levelNode(4)));
    EXPECT_TRUE(shows(levelNode(5), "choose_level_layer/nor_uppass_2.png"));
    EXPECT_TRUE(shows(levelNode(6), "choose_level_layer/boss_uppass_lv.png"));
    EXPECT_TRUE(shows(levelNode(7), "choose_level_layer/nor_uppass_1.png"));
}

TEST_F(Map, LockedLevelShowsItsBossAndAnOpenOneSetsTheRun) {
    openMap([](UserData& record) {
        record.currentHard = 1;
        // Thirty wins on easy must not open anything on difficulty 1, where five are won and level
        // 6 is next.
        record.completeLevel[0] = 30;
        record.completeLevel[1] = 5;
    });
    EXPECT_TRUE(findNode<Skeleton>(levelNode(6)));
    tapLevel(7);
    EXPECT_FALSE(findNode<PrepareLayer>());
    EXPECT_EQ(g_GameInfo.level, 0);
    runFor(1);
    tap(the<BossPreviewLayer>().root->child(BossPreviewLayer::CloseTag));

    tapLevel(6);
    EXPECT_TRUE(findNode<PrepareLayer>());
    EXPECT_EQ(g_GameInfo.level, 6);
    EXPECT_EQ(g_GameInfo.enemyStrength, strengthIn(6, 3));
}

TEST_F(Map, EveryLevelCanBeDraggedIntoViewAndOpenedOnEveryScreenShape) {
    for (const Size size : {Size{720, 1280}, Size{960, 1280}, Size{720, 1600}}) {
        settings.size = size;
        openMap([](UserData& record) {
            // The stars are for the special levels, which open by star count and not by won
            // levels.
            record.completeLevel[0] = CampaignLevelCount;
            giveStars(record, 0, 100);
        });
        // Steps from the last campaign level straight to the first special one, as no nodes carry
        // the numbers between.
        for (int level = 1; level <= 54; level = level == CampaignLevelCount ? FirstSpecialLevel : level + 1) {
            tapLevel(level);
            ASSERT_EQ(g_GameInfo.level, level) << size.width << 'x' << size.height;
            tapInPreparation(PrepareLayer::CloseTag);
        }
    }
}

TEST_F(Map, TapAreasDoNotOverlapAndTheFirstTwoLieWhereTheTutorialPoints) {
    openMap();
    EXPECT_THAT(centerOf(*levelNode(1)), isNear(Vec2{579, 356}));
    EXPECT_THAT(centerOf(*levelNode(2)), isNear(Vec2{391, 522}));

    std::vector<Rect> areas;
    for (const Node* node : map().root->getChildren()) {
        if (node->getTag() < 1 || node->getTag() > 54)
            continue;
        // An area is compared with those before it, so each pair is tested once.
        const Rect area = Rect::around(node->getPosition(), {180, 180});
        EXPECT_TRUE(std::ranges::none_of(areas, [&](const Rect& other) { return other.intersects(area); }))
            << node->getTag();
        areas.push_back(area);
    }
    // 39 campaign levels and 5 special ones.
    EXPECT_EQ(areas.size(), 44u);
}

TEST_F(Map, OnlyAVerticallyStillTouchClearOfTheBarsIsATap) {
    openMap();
    // Eleven units of vertical travel are already too many for a tap.
    drag({579, 356}, {579, 367});
    EXPECT_FALSE(findNode<PrepareLayer>());

    // The map follows the finger down by 140, which takes level 1 from y 356 to about 216, where
    // the bottom bar has the touch.
    drag({100, 700}, {100, 560});
    tap(levelNode(1));
    EXPECT_FALSE(findNode<PrepareLayer>());
    EXPECT_EQ(sounds.count("sound/choose_level.mp3"), 0);

    drag({100, 400}, {100, 900});
    EXPECT_EQ(map().getY(), 0);
    // Travel of 100 sideways and 10 down still counts as a tap, since sideways movement does not
    // scroll the map. The level under the finger at the end is opened.
    drag({479, 366}, {579, 356});
    EXPECT_TRUE(findNode<PrepareLayer>());
}

TEST_F(Map, OpensAtTheLastChosenLevel) {
    const auto openAt = [this](int level) { openMap([=](UserData& record) { record.lastChosenLevel[0] = level; }); };
    openAt(2);
    EXPECT_EQ(map().getY(), 0);
    openAt(20);
    // Level 20 can be brought to mid-screen; levels 2 and 39 lie too near the ends, where the map
    // stops.
    EXPECT_EQ(centerOf(*levelNode(20)).y, 640);
    openAt(39);
    EXPECT_EQ(map().getY(), -10770);
}

TEST_F(Map, SpecialLevelOpensByTheStarsOfAllDifficulties) {
    struct Case {
        int hard, easyStars, normalStars, need;
        const char* count;
    };
    // The need depends on the difficulty, 15 or 120, but stars of both difficulties count: 117 + 2
    // is one short of 120. The count shown stops at the need, so 40 stars read "15/15".
    for (const Case& c : {Case{0, 14, 0, 15, "14/15"}, Case{0, 14, 1, 15, "15/15"}, Case{0, 40, 0, 15, "15/15"},
                          Case{1, 117, 2, 120, "119/120"}, Case{1, 117, 3, 120, "120/120"}}) {
        SCOPED_TRACE(c.count);
        openMap([&](UserData& record) {
            record.currentHard = c.hard;
            giveStars(record, 0, c.easyStars);
            giveStars(record, 1, c.normalStars);
        });
        const bool open = c.easyStars + c.normalStars >= c.need;
        EXPECT_EQ(the<Label>(levelNode(50)).getText(), c.count);
        EXPECT_EQ(levelNode(50)->getProgram() == StandardProgram, open);
        tapLevel(50);
        EXPECT_EQ(findNode<PrepareLayer>() != nullptr, open);
        EXPECT_EQ(says(numbered(localized(TestDictionary, "tip_str[3]"), c.need)), !open);
        // Special level 50 takes its strength from row 40, the one after the last campaign level.
        EXPECT_EQ(g_GameInfo.enemyStrength, open ? strengthIn(40, 2 + c.hard) : 0);
    }
}

class MapHints : public LevelFlowFixture {
protected:
    // Returns before the menu has come in. The observer joins the new scene at once, and codes
    // from an earlier entry are dropped.
    void enterAtStep(int step) {
        launchWith([=](UserData& record) { record.guideStep = step; });
        showScene<ChooseLevelScene>();
        codes.clear();
        runningScene()->add<Node>()->observe(event::UpdateGuide, [this](int code) { codes.push_back(code); });
    }

    std::vector<int> codes;
};

TEST_F(MapHints, EachTutorialStepPostsItsCodesOnceTheMenuIsIn) {
    // Level 1 is not won here, so step 2 goes back to step 1.
    const std::pair<int, std::vector<int>> cases[] = {{1, {1, 2}}, {2, {1, 2}},   {3, {8, 9}},
                                                      {4, {}},     {5, {13, 11}}, {6, {}}};
    for (const auto& [step, expected] : cases) {
        enterAtStep(step);
        runFor(1);
        // The screen is added by hand here, so the level that a tap would have set has to be
        // filled in first.
        g_GameInfo.level = 1;
        runningScene()->add<PrepareLayer>();
        EXPECT_EQ(codes, expected) << step;
    }
}

TEST_F(MapHints, HintFindsItsLevelWhateverAQuickPlayerDidBeforeIt) {
    enterAtStep(GuideFirstBattle);
    press({100, 1000});
    // The finger is still down when the hint comes. The map must be back at its start and ignore
    // the rest of the drag, or the hint would point at the wrong place.
    slide({100, 700});
    runFor(1);
    slide({100, 400});
    lift();
    EXPECT_EQ(map().getY(), 0);

    enterAtStep(GuideFirstBattle);
    // Level 2 is locked and would show its boss on a tap, but this touch began before the hint.
    press(centerOf(*levelNode(2)));
    runFor(1);
    lift();
    EXPECT_FALSE(findNode<BossPreviewLayer>());

    enterAtStep(GuideFirstBattle);
    tap(levelNode(1));
    runFor(1);
    // Level 1 was opened before the map could post its own code 1, so just the preparation's code
    // 2 arrives.
    EXPECT_EQ(codes, std::vector{2});
}

} // namespace
} // namespace support
