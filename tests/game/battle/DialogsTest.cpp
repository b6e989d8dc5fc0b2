/*
 * Plays through the dialogs that interrupt a battle: pause, revive offer and purchase of a skill
 * charge. The tests tap the dialogs' buttons and then look at the director's pause, the wallet and
 * the scene that follows. Several dialogs can be open at once, and the battle must stay paused
 * until the last of them is answered. To see what was really saved, the tests launch the game
 * again and read the user data afresh.
 */
#include "game/battle/GameOverLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/battle/PauseLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

constexpr Vec2 PauseButton{674, 1241};

class Dialogs : public BattleFixture {
protected:
    void openPause() {
        tap(PauseButton);
        // A failed assertion here ends this helper and not the test that called it.
        ASSERT_TRUE(runUntil([] { return director().isPaused(); }, 1));
    }
    Vec2 pauseButton(std::string_view bone) { return the<PauseLayer>().getButtonPosition(bone); }
    template <class Dialog>
    void answer(int tag) {
        tap(the<Dialog>().root->child(tag));
    }
    void die() {
        // The hit has to land even if something has made the fighter invincible, and 1.6 s is long
        // enough for the revive offer to open.
        hero().invincible = false;
        hero().beHit(1e6f);
        runFor(1.6f);
    }
    bool returnsToTheMap() {
        // Leaving has to release the pause too, or the map would stand still.
        return runUntil([] { return findNode<ChooseLevelScene>() != nullptr; }) && !director().isPaused();
    }
};

TEST_F(Dialogs, ThePauseDialogAnswersOnceOpenAndWithinSeventyUnits) {
    startQuietBattle();
    tap(PauseButton);
    const Vec2 button = pauseButton(PauseLayer::ContinueBone);
    // The dialog is still opening, so this tap must do nothing. Had it been taken as an answer,
    // the dialog would be gone and the battle would not be paused a second later.
    tap(button);
    EXPECT_FALSE(director().isPaused());
    runFor(1);
    // The limit includes 70 units itself: 71 misses, 70 hits.
    tap(button + Vec2{71, 0});
    EXPECT_TRUE(director().isPaused());
    tap(button + Vec2{70, 0});
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(findNode<PauseLayer>());
}

TEST_F(Dialogs, TheSoundSwitchIsSavedAndLeavingRecordsNoResult) {
    startQuietBattle();
    // Set after the start of the battle, so that they count as its results; the relaunch below
    // must find neither of them in the saved totals.
    g_GameInfo.battleDiamonds = g_GameInfo.enemiesKilled = 7;
    openPause();
    for (const auto state : {RecordedAudio::Paused, RecordedAudio::Playing, RecordedAudio::Paused}) {
        tap(pauseButton(PauseLayer::SoundBone));
        EXPECT_EQ(sounds.musicState, state);
    }
    EXPECT_EQ(the<PauseLayer>().pauseSkeleton->getSkin(), "sound_off");
    tap(pauseButton(PauseLayer::MenuBone));
    EXPECT_TRUE(returnsToTheMap());

    launchSkippingLoading();
    EXPECT_FALSE(userData().soundOn);
    EXPECT_EQ(userData().diamonds, 100);
    EXPECT_EQ(userData().killedTotal, 0);
}

TEST_F(Dialogs, RevivesGrowDearerUntilTheWalletIsShort) {
    // Three prices are tried: 10 leaves 149, 50 leaves 99, and the third, 100, is one more than
    // the wallet holds.
    userData().diamonds = 10 + 50 + 99;
    // The start of a battle has to clear this count; otherwise the first revive would already cost
    // 500.
    g_GameInfo.revivesUsed = 4;
    startQuietBattle();
    for (const int left : {149, 99}) {
        die();
        EXPECT_TRUE(director().isPaused());
        answer<RelifeLayer>(OfferDialog::ConfirmTag);
        EXPECT_EQ(userData().diamonds, left);
        EXPECT_FALSE(hero().dead);
        runFor(1);
    }
    die();
    // When the next revive cannot be paid for, no offer is made and the defeat runs its course to
    // the map.
    EXPECT_FALSE(findNode<RelifeLayer>());
    EXPECT_TRUE(returnsToTheMap());
    launchSkippingLoading();
    EXPECT_EQ(userData().revivesBought, 2);
}

TEST_F(Dialogs, GivingUpKeepsTheKillsButNotTheDiamonds) {
    userData().guideStep = GuideSecondBattle;
    g_GameInfo.language = 7;
    startQuietBattle(4);
    g_GameInfo.battleDiamonds = g_GameInfo.enemiesKilled = 7;
    die();
    answer<RelifeLayer>(OfferDialog::CancelTag);
    EXPECT_FALSE(hud().skillButton->isEnabled());
    // The search is limited to the defeat screen, whose skeleton takes its skin from the language
    // number set above.
    EXPECT_EQ(the<Skeleton>(&the<GameOverLayer>()).getSkin(), "pl");
    EXPECT_TRUE(returnsToTheMap());

    launchSkippingLoading();
    // The kills are saved in spite of the defeat, while the 7 diamonds of the battle are dropped
    // and the wallet keeps its 100. The guide moves on as well.
    EXPECT_EQ(userData().killedTotal, 7);
    EXPECT_EQ(userData().diamonds, 100);
    EXPECT_EQ(userData().guideStep, GuideUpgrade);
}

TEST_F(Dialogs, AChargeCanBeBoughtAndIsNotFiredByBuying) {
    userData().skillNum = 0;
    userData().diamonds = 150;
    startQuietBattle();
    tap(hud().skillButton);
    answer<BuySkillLayer>(OfferDialog::CancelTag);
    EXPECT_FALSE(director().isPaused());

    tap(hud().skillButton);
    // The wallet is changed while the offer is open, because with 149 diamonds and no charge the
    // button would not show. One diamond short, the purchase is refused and the offer stays open.
    userData().diamonds = 149;
    answer<BuySkillLayer>(OfferDialog::ConfirmTag);
    EXPECT_TRUE(director().isPaused());
    userData().diamonds = 150;
    answer<BuySkillLayer>(OfferDialog::ConfirmTag);
    runFor(1);
    EXPECT_EQ(hud().skillCountLabel->getText(), "x1");
    EXPECT_EQ(userData().diamonds, 0);
    EXPECT_EQ(sounds.count("sound/hero_skill.mp3"), 0);
}

TEST_F(Dialogs, AReviveOfferOverAnOpeningPauseAnswersFirst) {
    startQuietBattle();
    hero().beHit(1e6f);
    // Just before the revive offer opens there is still time to tap the pause button, so both
    // dialogs end up open.
    runFor(1.4f);
    tap(PauseButton);
    runFor(1);
    answer<RelifeLayer>(OfferDialog::ConfirmTag);
    EXPECT_FALSE(hero().dead);
    // The fighter is up again, but the pause dialog still holds the battle.
    EXPECT_TRUE(director().isPaused());
    tap(pauseButton(PauseLayer::ContinueBone));
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Dialogs, APauseReleasedOverTheReviveOfferAnswersFirst) {
    startQuietBattle();
    // The finger goes down before the fighter falls and is lifted once the offer is open, which
    // puts the pause dialog over it.
    press(PauseButton);
    die();
    lift();
    tap(pauseButton(PauseLayer::ContinueBone));
    EXPECT_FALSE(findNode<PauseLayer>());
    // Closing the pause dialog must not release the pause that the revive offer needs.
    EXPECT_TRUE(director().isPaused());
    answer<RelifeLayer>(OfferDialog::ConfirmTag);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Dialogs, APurchaseUnderTheReviveOfferDoesNotTrapTheDefeatScreen) {
    userData().skillNum = 0;
    userData().diamonds = 150;
    startQuietBattle();
    press(centerOf(*hud().skillButton));
    die();
    lift();
    answer<RelifeLayer>(OfferDialog::CancelTag);
    // The defeat is settled, yet its screen has to wait until the purchase dialog is answered as
    // well.
    EXPECT_TRUE(director().isPaused());
    answer<BuySkillLayer>(OfferDialog::CancelTag);
    EXPECT_TRUE(returnsToTheMap());
}

} // namespace
} // namespace support
