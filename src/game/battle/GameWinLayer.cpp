/*
 * Pays out a won battle and then shows the result. The layout comes first, since the later steps
 * write to its labels and play its skeleton. Rating the stars fixes the star coins and the final
 * diamonds, which the reward text and the count-up then read. Pop-ups wait for the star animation
 * to end, while their gains are already in the user data that is saved last.
 */
#include "game/battle/GameWinLayer.h"

#include "game/battle/BattleDialog.h"
#include "game/battle/BattleRules.h"
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"
#include "game/meta/ItemBox.h"
#include "game/meta/RewardNode.h"

namespace belmivo {
namespace {

enum Tag { ScoreTag = 100, DiamondsTag = 101, RewardTag = 102, ButtonTag = 104, FirstCaptionTag = 105 };

constexpr int StarCoinReward = 3;
constexpr int BossLevelBombs = 2;
constexpr int DiamondShieldId = 4004;

// Special levels are numbered above the campaign, so the first test keeps them out even when their
// number divides evenly.
bool isBossLevel(int level) {
    return level <= CampaignLevelCount && level % LevelsPerChapter == 0;
}

} // namespace

void GameWinLayer::init() {
    createMaskLayer();
    playEffect("sound/win.mp3");
    UserData& data = userData();
    data.killedTotal += g_GameInfo.enemiesKilled;
    // Set on a battle without escapes and not cleared here by a later, weaker one.
    if (g_GameInfo.enemiesKilled == g_GameInfo.enemiesProduced)
        data.allKilledOnce = true;

    loadResultLayout();
    setStarNum();
    initResultInfo();
    rewardText->setText(numbered("+%d", reward));

    if (isBossLevel(g_GameInfo.level)) {
        userDataManager().addSkillNum(BossLevelBombs);
        post(event::UpdateSkillNum);
    }
    // Counting up relies on each of these steps being followed directly by the one that comes
    // after its battle.
    if (data.guideStep == GuideFirstBattle || data.guideStep == GuideSecondBattle)
        ++data.guideStep;
    // Must come before the save, so that the flag of the taken reward and its payment are stored
    // together.
    grantBossLevelReward();
    userDataManager().saveUserData();
}

void GameWinLayer::createMaskLayer() {
    addColumnMask(*this);
}

void GameWinLayer::loadResultLayout() {
    const float middle = visibleSize().height * 0.55f;
    // The layout is made for the design height, so half of that below the chosen line puts its
    // middle on the line.
    const Node* root = add<Layout>({.at = {0, middle - DesignHeight / 2}}, "game_result_layer.csb");
    scoreText = root->child<Label>(ScoreTag);
    diamondText = root->child<Label>(DiamondsTag);
    rewardText = root->child<Label>(RewardTag);
    for (Label* text : {scoreText, diamondText, rewardText})
        text->setText("");
    button = root->child<Button>(ButtonTag);
    onSpringyRelease(button, PressSound::None, [this] { clickBtnCallBack(); });
    // The captions have consecutive tags: rows 0 to 2 are tags 105 to 107 and take the texts
    // result_text_1 to result_text_3.
    for (int row = 0; row < 3; ++row)
        root->child<Label>(FirstCaptionTag + row)->setText(localized(UiTextDictionary, "result_text_%d", row + 1));

    winSkeleton =
        add<Skeleton>({.at = {DesignWidth / 2, middle}}, "spine/game_win_layer.json", "spine/game_win_layer.atlas");
}

void GameWinLayer::clickBtnCallBack() {
    // The screen runs until the tick ends, and a reward shown in that tick would count into the next battle.
    stopAllActions();
    leaveBattle();
}

void GameWinLayer::setStarNum() {
    stars = starsFor(g_GameInfo.enemiesKilled, g_GameInfo.enemiesProduced);
    if (g_GameInfo.level > CampaignLevelCount)
        recordSpecialLevel();
    else
        recordCampaignLevel();
    // The record method called above sets the reward; it stays 0 when this win earns no star
    // coins.
    userData().starCoins += reward;

    winSkeleton->setToSetupPose();
    TrackEntry& show = winSkeleton->play(numbered("win_animation%d", stars));
    show.onEvent([](const std::string&) { playEffect("sound/star.mp3"); });
    show.onComplete([this] {
        run(wait(0.1f), [this] {
            showBossLevelReward();
            showSpecialLevelReward();
        });
    });

    // The bonus of a quarter is cut to whole diamonds: 10 become 12. It has to be applied before
    // the payment below and before initResultInfo, so that the count-up ends at the raised sum.
    // The diamonds of a special level are added without it.
    if (userDataManager().getCurShieldId() == DiamondShieldId)
        g_GameInfo.battleDiamonds = static_cast<int>(g_GameInfo.battleDiamonds * 1.25);
    userData().diamonds += g_GameInfo.battleDiamonds + specialDiamonds;
}

void GameWinLayer::recordCampaignLevel() {
    const int hard = userDataManager().getCurrentHard();
    int& best = userData().levelStars[hard][g_GameInfo.level - 1];
    // Only a better result counts. A first win with two stars is stored but pays nothing, a later
    // one with three pays 3 star coins, and a repeat with three pays nothing again.
    if (stars > best) {
        best = stars;
        reward = stars == 3 ? StarCoinReward : 0;
    }
    int& highestWon = userData().completeLevel[hard];
    // Replaying an early level must not lower the highest level won at this difficulty.
    highestWon = std::max(highestWon, g_GameInfo.level);
}

void GameWinLayer::recordSpecialLevel() {
    const int hard = userDataManager().getCurrentHard();
    const int special = g_GameInfo.level - FirstSpecialLevel;
    // The exchange marks the level as cleared and returns the old mark, so a second clear leaves
    // both rewards at 0.
    if (std::exchange(userData().specialCleared[hard][special], 1))
        return;
    reward = StarCoinReward;
    // The table is flat, with SpecialLevelCount entries for each difficulty: the third special
    // level at difficulty 1 is at SpecialLevelCount + 2.
    specialDiamonds = specialLvReward[hard * SpecialLevelCount + special];
}

void GameWinLayer::grantBossLevelReward() {
    const int chapter = g_GameInfo.level / LevelsPerChapter;
    // The order of the tests matters. The mark is set only for a boss level on difficulty 0, and a
    // level of the first chapter before its boss, where chapter is 0, never reaches the index
    // chapter - 1.
    if (userDataManager().getCurrentHard() != 0 || !isBossLevel(g_GameInfo.level) ||
        std::exchange(userData().bossRewardTaken[chapter - 1], 1))
        return;

    // The pop-up pays as it is made, and waits here to be shown.
    BossInfoManager& bosses = BossInfoManager::getInstance();
    const int bossId = FirstBossType + chapter - 1;
    const int equipment = bosses.getBossReward_1(bossId);
    // A player who already has the boss's equipment gets diamonds in its place.
    bossRewardPopUp = userDataManager().hasEqument(equipment)
                          ? create<RewardNode>(RewardNode::DiamondsId, bosses.getBossReward_2(bossId))
                          : create<RewardNode>(equipment, 1);
}

void GameWinLayer::showBossLevelReward() {
    // The exchange hands the pop-up over and leaves null, so it cannot be added twice; null also
    // means that no reward was due.
    if (bossRewardPopUp)
        runningScene()->addChild(std::exchange(bossRewardPopUp, nullptr));
}

void GameWinLayer::showSpecialLevelReward() {
    if (specialDiamonds == 0)
        return;
    runningScene()->add<ItemBox>({}, ItemBox::Diamonds, specialDiamonds);
    // setStarNum has already added this sum to the player's diamonds; here it joins the battle's
    // own total.
    g_GameInfo.battleDiamonds += specialDiamonds;
}

void GameWinLayer::initResultInfo() {
    // Larger scores take larger steps, so the count-up lasts about 120 calls: a score of 1200 goes
    // up by 10. The minimum of 1 keeps a small score moving, as 50 / 120 would be 0.
    scoreStep = std::max(g_GameInfo.score / 120, 1);
    diamondStep = std::max(g_GameInfo.battleDiamonds / 60, 1);
    schedule(&GameWinLayer::showScore);
    schedule("ticking", {.interval = 0.1f, .times = 20}, [] { playEffect("sound/score.mp3"); });
    schedule(&GameWinLayer::showDiamond);
}

void GameWinLayer::showScore() {
    // Capping at the score makes the last step land on it exactly, which the equality test below
    // needs to stop the timer.
    shownScore = std::min(shownScore + scoreStep, g_GameInfo.score);
    scoreText->setText(numbered("%d", shownScore));
    if (shownScore == g_GameInfo.score)
        unschedule(&GameWinLayer::showScore);
}

void GameWinLayer::showDiamond() {
    // With no diamonds, the first call is capped to 0, shows +0 and stops the timer.
    shownDiamonds = std::min(shownDiamonds + diamondStep, g_GameInfo.battleDiamonds);
    diamondText->setText(numbered("+%d", shownDiamonds));
    if (shownDiamonds == g_GameInfo.battleDiamonds)
        unschedule(&GameWinLayer::showDiamond);
}

} // namespace belmivo
