/*
 * Drives the boss list, the boss preview, the boss parade and the boss skeletons with the game's
 * own assets, and checks what a player would see. BossScreens gives a test a private asset folder
 * whose tables can be overwritten, and launches the game from it; the fixtures derived from it
 * open one screen apiece from a chosen record or table. A table has to be written before the
 * launched game reads it, so a test that needs a second version of one launches again. The last
 * test poses the skeletons without opening a screen.
 */
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/levelflow/BossChanglleLayer.h"
#include "game/levelflow/BossPreviewLayer.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/PrepareLayer.h"
#include "support/game/GameFixture.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Returns the address of the cached skeleton, so that a comparison shows a node to use that very
// object and not merely an equal one.
const SkeletonData* skeletonOf(int type) {
    return &GameSkeletonCache::getInstance().getBossSkeletonOfType(type);
}

bool shows(const Node* root, int tag, std::string_view picture) {
    return root->child<Sprite>(tag)->getFrame() == findPicture(picture);
}

/// The baked assets, with tables that a test may replace before they are first read.
class BossScreens : public UnlaunchedGameFixture {
protected:
    BossScreens() {
        // The data folder is a real copy because writeTable writes into it; a link there would let
        // a test change the baked tables. The other entries are just read, so links are enough.
        for (const auto& entry : fs::directory_iterator(settings.assetFolder)) {
            const fs::path copy = assets.path() / entry.path().filename();
            if (copy.filename() == "data")
                fs::copy(entry, copy);
            else
                fs::create_symlink(entry, copy);
        }
        settings.assetFolder = assets.path();
        launchSkippingLoading(tutoredSave());
    }
    // A destructor's body runs before the members are destroyed, so the game quits while its asset
    // folder still exists.
    ~BossScreens() override { quit(); }

    // Replaces the whole table, header included: rows that are not passed are gone for the game.
    void writeTable(std::string_view name, std::initializer_list<std::string_view> rows) const {
        std::string text;
        for (const std::string_view row : rows)
            text.append(row).append("\r\n");
        assets.write(fmt::format("data/{}.csv", name), text);
    }

    const TemporaryFolder assets;
};

class BossList : public BossScreens {
protected:
    // The record is changed before the scene is built from it, and the second that follows lets
    // the list come in. A further call in the same test builds a new scene from the new values.
    BossChanglleLayer& open(int easyLevel, int beaten) {
        userData().completeLevel[0] = easyLevel;
        userData().bossComLevel = beaten;
        g_GameInfo.mode = BossChallengeMode;
        showScene<ChooseLevelScene>();
        runFor(1);
        return the<BossChanglleLayer>();
    }
};

// Boss n belongs to campaign level 3n. With 9 levels won and one boss beaten, boss 2 is next and
// boss 3 stays locked, although its level 9 is won. With 8 levels won and two bosses beaten, boss
// 3 still waits for level 9.
TEST_F(BossList, OpensABossWhenItsLevelIsWonAndTheOneBeforeIsBeaten) {
    const struct {
        int easyLevel, beaten;
        std::string_view states; ///< won, next, locked
    } cases[] = {{2, 0, "-------------"},
                 {3, 0, "n------------"},
                 {9, 1, "wn-----------"},
                 {8, 2, "ww-----------"},
                 {39, 13, "wwwwwwwwwwwww"}};
    for (const auto& [easyLevel, beaten, expected] : cases) {
        const Node* root = open(easyLevel, beaten).root;
        std::string states;
        for (int boss = 1; boss <= BossLevelCount; ++boss) {
            // The lock picture decides first. Among unlocked bosses, the one still to be beaten
            // has a live skeleton under its node and a beaten one has none.
            const bool locked = shows(root, boss, "choose_level_layer/boss_uppass_lv.png");
            states += locked ? '-' : findNode<Skeleton>(root->child(boss)) ? 'n' : 'w';
        }
        EXPECT_EQ(states, expected) << easyLevel << " " << beaten;
    }
}

TEST_F(BossList, StartsAtTheLastBeatenBossWithTheNextOneInReach) {
    EXPECT_EQ(open(39, 0).getY(), 0);
    // Boss 6 can be centred at y 640, but the ends of the list cannot: scrolling stops at 0 and at
    // -3200.
    EXPECT_FLOAT_EQ(centerOf(*open(39, 6).root->child(6)).y, 640);
    EXPECT_EQ(open(39, 13).getY(), -3200);
    for (int boss = 1; boss <= BossLevelCount; ++boss) {
        // No drag comes before the tap, so the next boss has to be on screen as soon as the list
        // opens.
        tap(open(39, boss - 1).root->child(boss));
        EXPECT_TRUE(findNode<PrepareLayer>()) << boss;
        EXPECT_EQ(g_GameInfo.level, boss);
    }
}

TEST_F(BossList, AnOpenBossHasTheStrengthOfItsCampaignLevel) {
    userData().currentHard = 2;
    tap(open(39, 3).root->child(4));
    // Boss 4 stands for level 12, hence row 12; the column is 2 plus the difficulty, here 2 + 2.
    EXPECT_EQ(g_GameInfo.enemyStrength, loadTable("data/levelName.csv")[12].floatAt(4));
    EXPECT_EQ(the<PrepareLayer>().getZOrder(), 4);
    EXPECT_EQ(sounds.count("sound/choose_level.mp3"), 1);
}

TEST_F(BossList, ALockedBossShowsAPreviewThatCoversTheListUntilClosed) {
    // Locked boss 2 belongs to level 6, and the preview takes its boss from that level's table.
    writeTable("levelData6", {"time,id", "90,3002"});
    const Node* list = open(3, 0).root;
    const Vec2 locked = centerOf(*list->child(2));
    drag(locked, locked + Vec2{0, 30});
    EXPECT_FALSE(findNode<BossPreviewLayer>());

    tap(list->child(2));
    runFor(0.5f);
    EXPECT_EQ(the<BossPreviewLayer>().bossId, 3002);
    // Boss 1 is open, so this tap would bring up its preparation if the preview let touches
    // through.
    tap(list->child(1));
    EXPECT_FALSE(findNode<PrepareLayer>());
    EXPECT_EQ(g_GameInfo.level, 0);

    tap(the<BossPreviewLayer>().root->child(BossPreviewLayer::CloseTag));
    EXPECT_FALSE(findNode<BossPreviewLayer>());
}

class BossPreview : public BossScreens {
protected:
    BossPreview() {
        // Two rows make the preview pick the boss 3004 and not the first id in the table.
        writeTable("levelData12", {"time,id", "1,1001", "90,3004"});
        writeTable("boss", {"id,hp,atk,def,reward_1,reward_2", "3004,3,9,0,2003,640"});
    }

    void open(GameMode mode, int level) {
        // The mode goes in first because header and reward depend on it. Layers from earlier calls
        // stay in the scene, so `root` moves to the newest one and lookups start there.
        g_GameInfo.mode = mode;
        root = scene()->add<BossPreviewLayer>({}, level)->root;
    }
    std::string text(int tag) const { return root->child<Label>(tag)->getText(); }

    Node* root = nullptr;
};

TEST_F(BossPreview, ShowsTheBossOfTheTappedChapter) {
    for (const int level : {10, 11, 12}) {
        open(CampaignMode, level);
        EXPECT_EQ(text(BossPreviewLayer::HeaderTag), "Level\u00a010-12");
        EXPECT_EQ(text(BossPreviewLayer::NameTag), "Terebra");
        EXPECT_EQ(&the<Skeleton>(root).getData(), skeletonOf(3004));
    }
    // Three rows of five steps show hit points 3, attack 9 and defence 0 from the boss table. Nine
    // lights just the five steps there are and zero lights none, which gives "###..", "#####" and
    // ".....".
    std::string lit;
    for (const int first : {110, 120, 130})
        for (int step = 0; step < BossPreviewLayer::RatingSteps; ++step)
            lit += shows(root, first + step, "boss_preview/attr.png") ? '#' : '.';
    EXPECT_EQ(lit, "###..#####.....");
}

TEST_F(BossPreview, PromisesEquipmentOnlyInTheCampaignAndUntilItIsOwned) {
    const auto expectReward = [this](std::string_view icon, std::string_view words) {
        EXPECT_TRUE(shows(root, BossPreviewLayer::RewardIconTag, icon));
        EXPECT_EQ(text(BossPreviewLayer::RewardTextTag), words);
    };
    open(CampaignMode, 12);
    expectReward("icon/wingman_3.png", userDataManager().getEqumentDataById(2003)[EquipmentColumn::Name]);

    // Boss 4 is the boss of level 12, so the same row is read, but the 640 diamonds take the place
    // of item 2003.
    open(BossChallengeMode, 4);
    EXPECT_EQ(text(BossPreviewLayer::HeaderTag), "BOSS");
    expectReward("icon/diamond.png", "x640");

    userDataManager().addEqument(2003);
    open(CampaignMode, 12);
    expectReward("icon/diamond.png", "x640");
}

TEST_F(BossPreview, NamesAnUnknownBoss) {
    writeTable("levelData3", {"time,id", "90,3099"});
    writeTable("levelData6", {"time,id", "90,3002"});
    EXPECT_THAT([this] { open(CampaignMode, 3); }, testing::ThrowsMessage<DataError>(HasSubstr("3099")));
    // 3002 is a boss that the list test previews, but here the boss table holds a row for 3004
    // alone.
    EXPECT_THAT([this] { open(CampaignMode, 6); }, testing::ThrowsMessage<DataError>(HasSubstr("3002")));
}

class BossParade : public BossScreens {
protected:
    static constexpr std::string_view Header = "id,show,up,move,delay,nextMove";

    BossRushLayer& start() { return *scene()->add<BossRushLayer>(); }
    static bool isOver() { return findNode<ChooseLevelScene>() != nullptr; }
};

TEST_F(BossParade, TheFirstShowsEveryBossInUnderTwentySecondsAndCannotBeSkipped) {
    BossRushLayer& parade = start();
    const std::int64_t began = ticks();
    // The save is updated as the parade starts, so quitting halfway still counts as having seen
    // it.
    EXPECT_FALSE(readSave().firstShowBossRush);

    for (int turn = 0; turn < BossLevelCount; ++turn) {
        await("the next boss", [&] { return std::cmp_equal(parade.current, turn); });
        const Skeleton& front = *parade.bossNodes.front();
        EXPECT_EQ(&front.getData(), skeletonOf(FirstBossType + turn));
        EXPECT_EQ(front.getAnimation(), turn < 5 ? "boss_slide" : "fly");
        EXPECT_THAT(front.getPosition(), isNear(Vec2{360, 768}));
        EXPECT_EQ(parade.nameText->getText(), BossInfoManager::getInstance().getBossName(FirstBossType + turn));
        tap(parade.skipButton);
        ASSERT_FALSE(isOver());
    }
    await("the map", isOver);
    EXPECT_LT(ticks() - began, 20 * 60);
}

TEST_F(BossParade, ALaterOneCanBeSkippedInTheMiddleOfAChange) {
    userData().firstShowBossRush = false;
    BossRushLayer& parade = start();
    // The back node is the boss coming in. Once it is visible, the change is under way and the tap
    // falls in the middle of it.
    await("a change", [&] { return parade.bossNodes.back()->isVisible(); });
    tap(parade.skipButton);
    EXPECT_TRUE(runUntil(isOver, 0.1f));
}

TEST_F(BossParade, FlashesOnFlaggedBossesAndEndsTwoSecondsAfterTheLast) {
    writeTable("boss_rush_info", {Header, "3001,1,1,1,0,0", "3002,1,0,1,1,1", "3003,1,1,1,1,1", "3014,1,1,0,1,1"});
    BossRushLayer& parade = start();
    // A hidden effect counts as 0. Boss 3002 has 0 in `up` and gets no flash; 3003 and 3014 have 1
    // and start at 100 and 255. The check follows the change of `current` directly, before the
    // flash can fade.
    for (const auto& [turn, opacity] : {std::pair{1u, 0}, {2u, 100}, {3u, 255}}) {
        await("the next boss", [&, turn = turn] { return parade.current == turn; });
        EXPECT_EQ(parade.upperEffect->isVisible() ? parade.upperEffect->getOpacity() : 0, opacity);
    }
    EXPECT_EQ(parade.bossNodes.size(), 1u);
    // Counted from the last boss becoming current, the skip button is still hidden at 0.9 s, the
    // parade still runs at 2.9 s, and the map is there by 3.1 s.
    runFor(0.9f);
    EXPECT_FALSE(parade.skipButton->isVisible());
    runFor(2);
    ASSERT_FALSE(isOver());
    EXPECT_TRUE(parade.skipButton->isVisible());
    EXPECT_TRUE(runUntil(isOver, 0.2f));
}

TEST_F(BossParade, SurvivesBossesThatArriveBeforeTheOthersHaveLeft) {
    // Two rows move for two seconds while their successors need no time, so several bosses are in
    // the list at once. In the end just the last may remain.
    writeTable("boss_rush_info", {Header, "3001,0,0,2,0,0", "3002,0,0,0,0,0", "3003,0,0,2,0,0", "3004,0,0,0,0,0"});
    BossRushLayer& parade = start();
    runFor(5.5f);
    ASSERT_EQ(parade.bossNodes.size(), 1u);
    EXPECT_EQ(&parade.bossNodes.front()->getData(), skeletonOf(3004));
}

TEST_F(BossParade, RejectsATableThatCannotBeShown) {
    for (const auto& [row, fault] : {std::pair{"3020,1,0,1,1,1", "3020"}, {"3001,1,0,1,1,1", "two bosses"}}) {
        writeTable("boss_rush_info", {Header, row});
        // Launching again makes the game read the table written in this round and not the one from
        // the round before.
        launchSkippingLoading();
        EXPECT_THAT([this] { start(); }, testing::ThrowsMessage<DataError>(HasSubstr(fault)));
    }
}

using BossSkeletons = GameFixture;

TEST_F(BossSkeletons, StillBreatheLateInTheFirstPhaseAndHoldTheirSecondForm) {
    for (int index = 0; index < GameSkeletonCache::BossCount; ++index) {
        SCOPED_TRACE(index);
        const auto boss = create<Skeleton>(GameSkeletonCache::getInstance().getBossSkeletonData(index));
        const auto pose = [&boss] {
            std::vector<Vec2> bones;
            // Positions are taken relative to the body, so a boss that moves as a whole does not
            // count as having changed its pose.
            for (const auto& bone : boss->getData().bones)
                bones.push_back(boss->getBonePosition(bone.name) - boss->getBonePosition("body"));
            return bones;
        };
        const auto largestShiftFrom = [&pose](const std::vector<Vec2>& before) {
            float largest = 0;
            for (std::size_t bone = 0; const Vec2 now : pose())
                largest = std::max(largest, (now - before[bone++]).length());
            return largest;
        };

        constexpr int FirstLoopingBoss = 12;
        // The first twelve play the clip once, so it must itself still be moving after 300
        // seconds; the later ones have to loop it.
        index < FirstLoopingBoss ? boss->play("one") : boss->loop("one");
        boss->update(300);
        const std::vector<Vec2> firstForm = pose();
        boss->update(0.3f);
        EXPECT_GT(largestShiftFrom(firstForm), 0.1f);

        boss->play("change");
        boss->update(2);
        EXPECT_GT(largestShiftFrom(firstForm), 60);
        const std::vector<Vec2> secondForm = pose();
        // The flight runs on track 1, above the finished change on the default track. One frame
        // later no bone may have jumped back towards the first form.
        boss->play("empty", 1);
        boss->loop("fly", 1);
        boss->update(1.0f / 60);
        EXPECT_LT(largestShiftFrom(secondForm), 10);
    }
}

} // namespace
} // namespace support
