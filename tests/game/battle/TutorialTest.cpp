/*
 * Tests the tutorial in two ways. The Overlay tests put a guide layer over a counting screen or
 * into a battle, post the events that drive it, and look at its hole, its lines and its effect on
 * the game. The WholeTutorial tests let followTutorial make one move at a time until the saved
 * step reaches a goal, often relaunching in between to see that the save alone is enough to go on.
 */
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/RewardNode.h"
#include "support/game/BattleFixture.h"
#include "support/game/Pupil.h"

#include <map>

namespace support {
namespace {

class Overlay : public BattleFixture {
protected:
    /// Over a screen that counts the taps which reach it.
    GuideLayer& showOverlay(int step, int code) {
        userData().guideStep = step;
        showScene<Scene>();
        scene()->listen({.ended = [this](const Touch&) { ++taps; }});
        GuideLayer& overlay = *scene()->add<GuideLayer>({.z = -1});
        // Posted after the overlay has joined the scene, so that it is there to receive the code.
        post(event::UpdateGuide, code);
        return overlay;
    }

    static std::string line(int index) { return localized(TestDictionary, "guide_chat[%d]", index); }

    int taps = 0;
};

TEST_F(Overlay, OnlyTapsInTheHoleGetThroughOnEveryScreenShape) {
    // The hole moves with the middle of a wider screen: at 960 it lies (960 - 720) / 2 = 120
    // further right, at 699 instead of 579. A taller screen leaves it where it was. The offsets
    // lie close to both sides of the edge, such as 62 inside and 70 outside.
    const struct {
        Size screen;
        int code;
        Vec2 hole;
        Vec2 inside, outside; // from the hole's middle
    } cases[] = {{{720, 1280}, FirstLevelCode, {579, 356}, {62, -70}, {-70, 0}},
                 {{960, 1280}, FirstLevelCode, {699, 356}, {62, -70}, {0, 76}},
                 {{720, 1400}, FirstLevelCode, {579, 356}, {-62, 70}, {70, 0}},
                 // The whole of the button, to the ends of its words.
                 {{720, 1400}, PlayButtonCode, {361, 220}, {-195, 50}, {-210, 0}},
                 {{720, 1400}, PlayButtonCode, {361, 220}, {195, -50}, {0, 64}}};
    for (const auto& [screen, code, hole, inside, outside] : cases) {
        settings.size = screen;
        launchSkippingLoading();
        EXPECT_EQ(showOverlay(GuideFirstBattle, code).getHole(), hole);
        // The count outlives the relaunch for the next case, so it starts again from zero here.
        taps = 0;
        tap(hole + outside);
        EXPECT_EQ(taps, 0);
        tap(hole + inside);
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(Overlay, AHiddenOverlayKeepsNoTouchFromTheScreen) {
    showOverlay(GuideFirstBattle, FirstLevelCode);
    EXPECT_TRUE(g_GameInfo.guideShowing);
    post(event::GuideStopOver);
    runFor(0.25f);
    tap({100, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(g_GameInfo.guideShowing);
}

TEST_F(Overlay, LinesAreTypedByCharacters) {
    g_GameInfo.language = 8;
    const GuideLayer& overlay = showOverlay(GuideFirstBattle, FirstLevelCode);
    // Nine letters at 0.05 seconds each, after a wait of 0.2. The accented letters take two bytes
    // in UTF-8, so a count of nine bytes would cut the í in half.
    runFor(0.2f + 9 * 0.05f);
    EXPECT_EQ(overlay.woman.text->getText(), "Nájazdníc");
    EXPECT_FALSE(overlay.woman.indicator->isVisible());
    runFor(5);
    EXPECT_EQ(overlay.woman.text->getText(), line(0));
    EXPECT_TRUE(overlay.woman.indicator->isVisible());
}

TEST_F(Overlay, TheDialogueAlternatesAndEndsWithTheNewFighter) {
    userData().completeLevel[0] = 1;
    const GuideLayer& overlay = showOverlay(GuideReward, RewardDialogueCode);
    ASSERT_TRUE(runUntil([&] { return overlay.man.text->getText() == line(4); }));
    EXPECT_EQ(overlay.woman.text->getText(), line(3));
    ASSERT_TRUE(runUntil([] { return findNode<RewardNode>() != nullptr; }));
    EXPECT_EQ(overlay.woman.text->getText(), line(5));

    // A relaunch keeps nothing but the save, so this proves that the fighter and the next step
    // were stored by the time the reward was shown.
    launchSkippingLoading();
    EXPECT_TRUE(userDataManager().hasEqument(1001));
    EXPECT_EQ(userData().guideStep, GuideEquip);
}

TEST_F(Overlay, TheWarningChangesItsWordsAndGoesAfterThreeSeconds) {
    const GuideLayer& overlay = showOverlay(GuideFirstBattle, PlayButtonCode);
    post(event::GuideWarning);
    // The banner was added last, so it is the last child. The weak pointer does not keep it alive,
    // which lets the end of the test see that it is gone.
    const Weak<Label> banner = dynamic_cast<Label*>(overlay.getChildren().back().get());
    runFor(1.15f);
    EXPECT_EQ(banner->getText(), "Armour overloaded!");
    // The looks fall at 1.15, 2.95 and 3.05 seconds, so the banner has to vanish within a tenth of
    // a second around three.
    runFor(1.8f);
    EXPECT_EQ(banner->getText(), "Armour destroyed!");
    runFor(0.1f);
    EXPECT_FALSE(banner);
}

TEST_F(Overlay, TheSecondBattleHoldsItsEnemiesUntilTheLineIsRead) {
    userData().guideStep = GuideSecondBattle;
    startBattle(2);
    runFor(1);
    EXPECT_TRUE(enemies().isPaused());
    ASSERT_TRUE(runUntil([] { return !findNode<GuideLayer>(); }));
    EXPECT_FALSE(enemies().isPaused());
}

TEST_F(Overlay, ABattleThatEndsDuringTheBombsLessonCanBeLeft) {
    userData().guideStep = GuideFirstBattle;
    startQuietBattle(1);
    // The lesson is opened and the battle ended without a tick between them, so the win screen
    // comes while the lesson is still waiting. Its button must take the tap all the same.
    post(event::GuideSkill);
    post(event::EnemyOver);
    ASSERT_TRUE(runUntil([] { return findNode<GameWinLayer>() != nullptr; }));
    tap(the<GameWinLayer>().button);
    tick();
    EXPECT_FALSE(findNode<FightScene>());
}

class WholeTutorial : public UnlaunchedGameFixture {
protected:
    void launchOnTheMap() {
        launchSkippingLoading();
        showScene<ChooseLevelScene>();
    }

    bool followUntil(int step) {
        // The limit on moves turns a tutorial that is stuck into a failed test instead of an
        // endless loop. The step is compared for equality afterwards, so jumping past the wanted
        // step fails too.
        for (int moves = 0; moves < 2000 && userData().guideStep < step; ++moves)
            followTutorial(*this);
        return userData().guideStep == step;
    }
};

TEST_F(WholeTutorial, CanBeFollowedToItsEndOnEveryScreenShape) {
    for (const Size screen : {Size{720, 1280}, {960, 1280}, {720, 1600}}) {
        SCOPED_TRACE(testing::PrintToString(screen));
        settings.size = screen;
        // Each screen shape starts with new user data, or the second round would find the tutorial
        // already done.
        launchSkippingLoading(newUserData(getClock()));
        showScene<ChooseLevelScene>();
        ASSERT_TRUE(followUntil(GuideDone)) << "stuck at step " << userData().guideStep;
        EXPECT_EQ(sounds.count("sound/hero_skill.mp3"), 1);
        EXPECT_EQ(userData().curArmouredId, 1001);
        EXPECT_EQ(userData().upgradesBought, 1);
    }
}

TEST_F(WholeTutorial, LeadsBackToLevelOneWithABombWhileThatIsNotWon) {
    launchOnTheMap();
    ASSERT_TRUE(followUntil(GuideReward));
    // The bomb has been spent and level one is not yet won, so going on from this save would leave
    // the player without the bomb that the lesson needs. The relaunch therefore has to step back
    // and hand out a new one.
    ASSERT_EQ(readSave().skillNum, 0);
    launchOnTheMap();
    runFor(2);
    EXPECT_EQ(the<GuideLayer>().getHole(), clickPos[0]);
    EXPECT_EQ(userData().guideStep, GuideFirstBattle);
    EXPECT_EQ(userData().skillNum, 1);
}

TEST_F(WholeTutorial, TheBombEndsTheFirstBossAlsoForAFighterThatNeverGotTheArmour) {
    launchSkippingLoading();
    startBattle(1, 1);
    FightLayer& fight = the<FightLayer>();
    // Stops the ordinary enemies, so that the boss added by hand is the one to beat.
    fight.enemyLayer->unscheduleUpdate();
    fight.addBoss(3014);
    for (int moves = 0; moves < 2000 && fight.boss; ++moves) {
        // Checked before each move, because getting the armour at any point would make this the
        // ordinary course of the tutorial.
        ASSERT_NE(fight.heroPlane->armouredId, HeroPlane::LightId);
        followTutorial(*this);
    }
    EXPECT_FALSE(fight.boss);
    EXPECT_EQ(sounds.count("sound/hero_skill.mp3"), 1);
}

TEST_F(WholeTutorial, GoesOnAfterQuittingAtTheStartOfEveryStep) {
    // The user data is not renewed between rounds. Each launch goes on from the save that the last
    // round left just as it reached its step, which makes every step from GuideReward on a place
    // to quit.
    for (int step = GuideReward; step <= GuideDone; ++step) {
        launchOnTheMap();
        ASSERT_TRUE(followUntil(step)) << "stuck at step " << userData().guideStep;
    }
}

TEST_F(WholeTutorial, GoesOnFromEveryStageThatItSavesEvenWithAnEmptyWallet) {
    // Quitting at any moment loses all but the save. A stage is a step and the levels won.
    std::map<std::pair<int, int>, UserData> saves;
    launchOnTheMap();
    for (int moves = 0; moves < 2000 && userData().guideStep < GuideDone; ++moves) {
        followTutorial(*this);
        const UserData save = readSave();
        // A later save of the same stage replaces the earlier one, so the last state of each stage
        // is kept.
        saves[{save.guideStep, save.completeLevel[0]}] = save;
    }
    // Makes sure that the awkward stage, at the reward but with level one not won, was met.
    // Without it the loop below could pass without trying that case.
    ASSERT_TRUE(saves.contains({GuideReward, 0}));

    for (auto& [stage, save] : saves) {
        // An empty wallet shows that no stage depends on diamonds the player may have spent
        // elsewhere.
        save.diamonds = 0;
        launchSkippingLoading(save);
        showScene<ChooseLevelScene>();
        EXPECT_TRUE(followUntil(GuideDone)) << "from step " << stage.first << " to " << userData().guideStep;
    }
}

} // namespace
} // namespace support
