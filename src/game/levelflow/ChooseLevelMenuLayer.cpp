/*
 * Puts up the two bars and the side buttons, then keeps their figures current and turns taps into
 * screens. The counters and the buttons' slide into view wait for an event of the bottom bar's
 * opening animation, which runs moveInOver(). After that, coin and diamond events rewrite their
 * counters and an achievement event sets the dot again. Taps on the bottom bar are matched against
 * bone positions, while the side buttons have handlers of their own. A change of difficulty is
 * saved here and then handed to the parent scene, which rebuilds the map.
 */
#include "game/levelflow/ChooseLevelMenuLayer.h"

#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/LevelNodes.h"
#include "game/meta/AchievementLayer.h"
#include "game/meta/AchievementRules.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/SettingLayer.h"
#include "game/meta/TipLayer.h"

namespace belmivo {

namespace {

constexpr std::string_view BarAtlas = "spine/choose_level_menu.atlas";
constexpr float SideButtonHeight = 0.89f; ///< a share of the screen
/// Above the veils of the screens that the menu opens, where the player needs to see the balances change.
constexpr int TopBarZ = 1;
constexpr float TapSlack = 20;
constexpr int LevelsForWheel = 2;
constexpr int LevelsForNextDifficulty = 24;
constexpr int LastLoginStage = 100;

} // namespace

void ChooseLevelMenuLayer::init() {
    topBar =
        add<Skeleton>({.at = visibleSize().at(0.5f, 1), .z = TopBarZ}, "spine/choose_level_menu_up.json", BarAtlas);
    topBar->setSkin("btn_off");
    topBar->play("animation");

    // The handler ignores the event's name, so the opening animation must fire a single event.
    // Each further one would add another set of counters and shift the side buttons again.
    bottomBar = add<Skeleton>({.at = visibleSize().at(0.5f, 0)}, "spine/choose_level_menu_bottom.json", BarAtlas);
    bottomBar->setSkin(languageSkin());
    bottomBar->play("animation").onEvent([this](const std::string&) { moveInOver(); });

    onTouchEnd(this, [this](const Touch& touch) { clickMenuLayer(touch); });
    achievementDot = bottomBar->add<Sprite>({.at = {-270, 110}}, "prepare_layer/tip.png");
    // Needs achievementDot, so it comes after the dot is made; this first call gives the dot its
    // starting state.
    checkAchieveMent();
    createHardInfo();
    createGiftBtn();
    registerNotification();
}

void ChooseLevelMenuLayer::createHardInfo() {
    // Starts 140 left of the screen's edge, and moveInOver() brings it to x = 130. It is shown in
    // the campaign alone because its click ends in changeLevelHard(), which replaces the map, and
    // the boss list has no map.
    auto* button = add<Button>({.at = {-140, visibleSize().height * SideButtonHeight},
                                .tag = HardButtonTag,
                                .visible = g_GameInfo.mode == CampaignMode});
    onRelease(button, [this] { clickChangeHardBtn(); });
    hardText = button->add<Label>({.at = {145, 48}}, "", "bmfont/game_3.ttf", 25);
    // Comes last, as it looks the button up by its tag and writes to hardText.
    showHard();
}

void ChooseLevelMenuLayer::showHard() {
    const int hard = userDataManager().getCurrentHard();
    child<Button>(HardButtonTag)->setPictures(numbered("choose_level_layer/hard_%d.png", hard));
    hardText->setText(localized(UiTextDictionary, "hard_text_%d", hard));
}

void ChooseLevelMenuLayer::createGiftBtn() {
    // Starts 140 beyond the right edge; the later move of -200 leaves it 60 inside.
    auto* button = add<Button>({.at = visibleSize().at(1, SideButtonHeight) + Vec2{140, 0}, .tag = SettingsButtonTag},
                               "choose_level_layer/set_btn.png");
    onRelease(button, [this] { clickSetBtn(); });
}

void ChooseLevelMenuLayer::registerNotification() {
    observe(event::UpdateStarCoin, &ChooseLevelMenuLayer::updateStarCoin);
    observe(event::UpdateDiamond, &ChooseLevelMenuLayer::updateDiamond);
    observe(event::CheckAchievement, &ChooseLevelMenuLayer::checkAchieveMent);
}

void ChooseLevelMenuLayer::moveInOver() {
    // The counters start from the current balances, so a change that came while they were still
    // null is not lost.
    const auto addCounter = [this](float x, int count) {
        auto* counter = topBar->add<Label>({.at = {x, -34}}, numbered("%d", count), "bmfont/game_2.ttf", 35);
        counter->setTextColor({96, 234, 255});
        return counter;
    };
    diamondCounter = addCounter(235, userData().diamonds);
    starCounter = addCounter(-200, userDataManager().getAllLevelStarNum());
    starCoinCounter = addCounter(15, userData().starCoins);

    child(HardButtonTag)->run(moveBy(0.2f, {270, 0}));
    child(SettingsButtonTag)->run(moveBy(0.2f, {-200, 0}));
    bottomBar->loop("xunhuan", 1);
    // The scene answers with checkGuide(), which shows the hint of the current tutorial step
    // unless a screen already covers the list.
    post(event::ChooseLevelMenuShowOver);
}

void ChooseLevelMenuLayer::updateDiamond() {
    if (diamondCounter)
        diamondCounter->setText(numbered("%d", userData().diamonds));
}

void ChooseLevelMenuLayer::updateStarCoin() {
    if (starCoinCounter)
        starCoinCounter->setText(numbered("%d", userData().starCoins));
}

void ChooseLevelMenuLayer::clickMenuLayer(const Touch& touch) {
    // The same touch may be scrolling the list, so a shift of more than 20 on either axis is no
    // tap. From (300, 50) to (310, 75) is 25 upwards and is ignored.
    const Vec2 moved = touch.location - touch.start;
    if (std::abs(moved.x) > TapSlack || std::abs(moved.y) > TapSlack)
        return;
    // The bar is one skeleton without buttons, so each tap area is centred on a bone's present
    // place, converted to the world coordinates that touches use.
    const auto hits = [&](std::string_view bone, Size area) {
        return Rect::around(bottomBar->toWorld(bottomBar->getBonePosition(bone)), area).contains(touch.location);
    };

    if (hits("achieve_btn", {100, 100})) {
        // Remembering the screen lets hasOpenScreen() report it, and the scene holds back its
        // hints meanwhile.
        playClick();
        openScreen = add<AchievementLayer>();
    } else if (hits("back_btn", {100, 100})) {
        playClick();
        if (userDataManager().getSimpleComLevel() >= LevelsForWheel)
            openScreen = add<FortuneWheelLayer>();
        else
            showTip(this, localized(TestDictionary, "tip_str[0]"));
    } else if (hits("menu_ame", {280, 50})) {
        playClick();
        openScreen = add<EquipmentUpgradLayer>();
    }
}

void ChooseLevelMenuLayer::clickChangeHardBtn() {
    playClick();
    auto& manager = userDataManager();
    const int hard = manager.getCurrentHard();
    // On difficulty 0 with 24 levels complete the button leads to 1; with 23 it shows the unlock
    // tip. On a higher difficulty that hasn't opened the next one, or on the last, it goes back to
    // 0.
    const bool nextIsOpen = hard + 1 < DifficultyCount && manager.getCompleteLevel() >= LevelsForNextDifficulty;
    if (hard == 0 && !nextIsOpen) {
        showHardUnlock();
        return;
    }
    manager.setCurrentHard(nextIsOpen ? hard + 1 : 0);
    manager.saveUserData();
    showHard();
    // The new difficulty has to be set before this call, since the scene builds the new map at
    // once. The cast is unchecked, so this layer must be a direct child of a ChooseLevelScene.
    static_cast<ChooseLevelScene*>(getParent())->changeLevelHard();
}

void ChooseLevelMenuLayer::showHardUnlock() {
    showTip(this, localized(TestDictionary, "tip_str[2]"));
}

void ChooseLevelMenuLayer::clickSetBtn() {
    playClick();
    // Goes into the scene and not into openScreen, so the scene's isCovered() recognises it by
    // SettingsZ.
    runningScene()->add<SettingLayer>({.z = ChooseLevelScene::SettingsZ});
}

void ChooseLevelMenuLayer::checkAchieveMent() {
    // These rows need no more than isClaimable(). Stars, logins and evolving are tested apart
    // below, and a single hit among them all lights the dot.
    constexpr std::array plainRows{UpgradesAchievement,  LevelsAchievement,    KillsAchievement,
                                   RevivesAchievement,   AllKilledAchievement, NormalBossesAchievement,
                                   HardBossesAchievement};
    // Unlike its row, the dot counts the stars of all difficulties.
    const AchievementStatus stars = achievementStatus(StarsAchievement);
    const bool hasStars =
        stars.state != AchievementStatus::Finished && userDataManager().getAllLevelStarNum() >= stars.goal;
    // The login row stops counting after stage 100: at stage 101 it no longer lights the dot,
    // whatever isClaimable() says.
    const bool hasGift = achievementStage(userData(), LoginAchievement) <= LastLoginStage && checkHasLogoReward();
    achievementDot->setVisible(std::ranges::any_of(plainRows, isClaimable) || hasStars || hasGift ||
                               checkHasEvolveReward());
}

bool ChooseLevelMenuLayer::checkHasLogoReward() {
    return isClaimable(LoginAchievement);
}

bool ChooseLevelMenuLayer::checkHasEvolveReward() {
    return isClaimable(EvolveAchievement);
}

} // namespace belmivo
