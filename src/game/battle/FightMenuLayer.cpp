/*
 * Drives the battle's display by events: init() fetches the widgets from the loaded layout,
 * registers the observers and leaves later changes to them. Score and diamonds are read from
 * g_GameInfo when an event says they have changed, while skill charges come from the saved user
 * data. The rampage bar is a countdown kept in rampageTimeLeft, which a boss's warning or change
 * can hold and resume through hudActive. On the hero's death the player's diamonds decide between
 * an offer to revive and the end of the game.
 */
#include "game/battle/FightMenuLayer.h"

#include "game/battle/BattleRules.h"
#include "game/battle/GameOverLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/battle/PauseLayer.h"
#include "game/foundation/foundation.h"
#include "game/player/HeroPlane.h"

namespace belmivo {
namespace {

// Tags are looked up below one parent, so 101 can name the top bar under the root and the pause
// button inside that bar.
enum Tag {
    SkillButtonTag = 100,
    SkillCountTag = 102,
    TopBarTag = 101,
    // On the top bar:
    PauseButtonTag = 101,
    DiamondsTag = 103,
    ScoreTag = 104,
    // The ten cells have consecutive tags, 105 to 114.
    FirstEnergyCellTag = 105,
    RampageBarTag = 116,
    ScoreCaptionTag = 398,
    EnergyCaptionTag = 399,
};

// Must not exceed the size of energyCells, which loops up to this value fill and read.
constexpr int FullEnergy = 10;
constexpr float RampageStep = 0.1f;

} // namespace

void FightMenuLayer::init() {
    const Node* root = add<Layout>({}, "fight_menu_layer.csb");
    skillButton = root->child<Button>(SkillButtonTag);
    onRelease(skillButton, [this] { clickSkillBtn(); });
    skillCountLabel = skillButton->child<BitmapLabel>(SkillCountTag);
    showSkillCount();
    // In the tutorial's first battle the button stays hidden until the GuideSkill event shows it.
    // Otherwise it appears if there is a charge or the means to buy one.
    skillButton->setVisible(userData().guideStep != GuideFirstBattle && isSkillWithinReach());

    Node* bar = root->child(TopBarTag);
    bar->child<Label>(ScoreCaptionTag)->setText(localized(UiTextDictionary, "result_text_1"));
    bar->child<Label>(EnergyCaptionTag)->setText(localized(TestDictionary, "energy_str"));
    // Moved to the real top edge, since the visible height depends on the screen.
    bar->setY(visibleSize().height);
    onRelease(bar->child<Button>(PauseButtonTag), [this] { clickPauseBtn(); });
    diamondLabel = bar->child<Label>(DiamondsTag);
    diamondLabel->setText("0");
    scoreLabel = bar->child<Label>(ScoreTag);
    scoreLabel->setText("0");
    rampageBar = bar->child<LoadingBar>(RampageBarTag);
    rampageBar->setPercent(0);
    for (int cell = 0; cell < FullEnergy; ++cell)
        energyCells[cell] = bar->child(FirstEnergyCellTag + cell);

    // Has to follow the loop above, as it already switches the cells on and off.
    initEnergy();
    registerNotification();
}

// Stars 1, 2 and 3 light 3, 6 and 9 cells, and any other value lights one. This only paints the
// cells, so it cannot start a rampage.
void FightMenuLayer::initEnergy() {
    const int star = userDataManager().getEqumentReallyStar(userDataManager().getCurArmouredId());
    showEnergyCells(star >= 1 && star <= 3 ? 3 * star : 1);
}

void FightMenuLayer::registerNotification() {
    observe(event::UpdateEnergy, &FightMenuLayer::updateEnergy);
    observe(event::GetRampageItem, &FightMenuLayer::getRampageItem);
    observe(event::UpdateScore, &FightMenuLayer::updateScore);
    observe(event::UpdateDiamond, &FightMenuLayer::updateDiamond);
    observe(event::UpdateSkillNum, &FightMenuLayer::updateSkillNum);
    observe(event::HideEnergy, &FightMenuLayer::hideEnergy);
    observe(event::HeroDie, &FightMenuLayer::heroDie);
    observe(event::HeroRelife, &FightMenuLayer::heroRelife);
    observe(event::GuideSkill, &FightMenuLayer::guideSkill);
    observe(event::BossStartChange, &FightMenuLayer::bossStartChange);
    observe(event::BossEndChange, &FightMenuLayer::bossEndChange);
    observe(event::WarningStart, &FightMenuLayer::warningStart);
    observe(event::WarningEnd, &FightMenuLayer::warningEnd);
    observe(event::ForbiddenSkillBtn, &FightMenuLayer::forbiddenSkillBtn);
}

// Any count is accepted: 0 or less hides all the cells, and 10 or more shows them all.
void FightMenuLayer::showEnergyCells(int count) {
    for (int cell = 0; cell < FullEnergy; ++cell)
        energyCells[cell]->setVisible(cell < count);
}

void FightMenuLayer::updateEnergy(int energy) {
    showEnergyCells(energy);
    if (energy == FullEnergy)
        getRampageItem();
}

// A further rampage refills the time instead of adding to it. While the display is held, only the
// time is noted, and bossEndChange() starts the countdown later.
void FightMenuLayer::getRampageItem() {
    rampageTimeLeft = rampageTime;
    if (hudActive)
        heroRampage();
}

void FightMenuLayer::heroRampage() {
    // A countdown that is already running just goes on with the refilled time.
    if (!isScheduled(&FightMenuLayer::countingRampage))
        schedule(&FightMenuLayer::countingRampage, RampageStep);
}

void FightMenuLayer::countingRampage(float seconds) {
    rampageTimeLeft -= seconds;
    // Clamped before the bar is drawn, so the last step leaves it at exactly 0. With a rampageTime
    // of 8, 2 seconds left show as 25 percent.
    if (rampageTimeLeft < 0) {
        rampageTimeLeft = 0;
        unschedule(&FightMenuLayer::countingRampage);
    }
    rampageBar->setPercent(rampageTimeLeft / rampageTime * 100);
}

// Holds the countdown without losing the time left. A boss's warning uses the same pair of methods
// as its change.
void FightMenuLayer::bossStartChange() {
    hudActive = false;
    unschedule(&FightMenuLayer::countingRampage);
}

void FightMenuLayer::bossEndChange() {
    hudActive = true;
    if (rampageTimeLeft > 0)
        schedule(&FightMenuLayer::countingRampage, RampageStep);
}

void FightMenuLayer::updateScore() {
    scoreLabel->setText(numbered("%d", g_GameInfo.score));
}

void FightMenuLayer::updateDiamond() {
    diamondLabel->setText(numbered("%d", g_GameInfo.battleDiamonds));
}

void FightMenuLayer::showSkillCount() {
    skillCountLabel->setText(numbered("x%d", userDataManager().getSkillNum()));
}

// A player without charges still gets the button if he can afford one, because clickSkillBtn()
// then opens the shop.
bool FightMenuLayer::isSkillWithinReach() {
    return userDataManager().getSkillNum() >= 1 || userDataManager().getDiamond() >= SkillPrice;
}

void FightMenuLayer::updateSkillNum() {
    if (userData().guideStep != GuideFirstBattle)
        skillButton->setVisible(true);
    // The label swells to double size, changes its number at the peak and shrinks back.
    skillCountLabel->run(
        scaleTo(0.5f, 2), [this] { showSkillCount(); }, scaleTo(0.5f, 1));
}

void FightMenuLayer::bossDrop() {
    // Shown here outright, because updateSkillNum() leaves the button alone during the first
    // battle.
    skillButton->setVisible(true);
    userDataManager().addSkillNum(2);
    userDataManager().saveUserData();
    updateSkillNum();
}

void FightMenuLayer::heroDie() {
    // The price depends on the revives already used in this battle.
    if (userDataManager().getDiamond() >= revivePrice(g_GameInfo.revivesUsed))
        runningScene()->add<RelifeLayer>()->holdGame();
    else
        runningScene()->add<GameOverLayer>();
    // If the countdown is running, its next step falls below 0, empties the bar and stops. If it
    // is held, bossEndChange() finds nothing to resume.
    rampageTimeLeft = 0;
}

void FightMenuLayer::showGameOverLayer() {
    // The game may be halted at this point, so it is set going again before the layer is added.
    director().resume();
    add<GameOverLayer>();
}

void FightMenuLayer::clickPauseBtn() {
    playClick();
    runningScene()->add<PauseLayer>();
}

void FightMenuLayer::countTime(float seconds) {
    // The sum is cut to whole seconds on each call, so only steps of a second or more count: 4 +
    // 1.02 gives 5.
    elapsedSeconds = static_cast<int>(elapsedSeconds + seconds);
    if (timeLabel)
        timeLabel->setText(numbered("%d", elapsedSeconds));
}

} // namespace belmivo
