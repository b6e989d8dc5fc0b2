/*
 * Shows what the coming battle is and what is worn for it, and starts the battle. init() first
 * takes its panels from the layout, then fills the header from g_GameInfo's mode and level, wires
 * the buttons and sets up the equipment. While the screen is open, events about newly chosen
 * equipment call the update methods. Closing and playing both stop the observing before the screen
 * goes.
 */
#include "game/levelflow/PrepareLayer.h"

#include "game/battle/BattleRules.h"
#include "game/battle/FightScene.h"
#include "game/battle/GuideLayer.h"
#include "game/enemies/LevelScript.h"
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/PreviewBulletShooter.h"

namespace belmivo {

namespace {

/// Where the words end in each language: the combat label's, and the one before a special level's reward.
struct WordEnds {
    float combat;
    float reward;
};
constexpr std::array<WordEnds, 8> wordEnds{
    {{362, 205}, {430, 275}, {420, 280}, {420, 280}, {360, 220}, {410, 280}, {360, 220}, {390, 215}}};

/// An unknown language reads the base texts, which are English.
WordEnds wordEndsOfLanguage() {
    // Languages count from 1, so 1 reads entry 0. A language of 0 or 9 falls outside the eight
    // entries and takes the first one.
    const int index = g_GameInfo.language - 1;
    return wordEnds[index >= 0 && index < std::ssize(wordEnds) ? index : 0];
}

} // namespace

void PrepareLayer::init() {
    registerNotification();
    GameUIHelp::addMask(this);
    logInfo("init prepare");
    // Centres the layout vertically: a screen 100 higher than the design lifts it by 50.
    root = add<Layout>({.at = {columnOffset(), (visibleSize().height - DesignHeight) / 2}}, "prepare_layer.csb");
    logInfo("######################");

    equipmentPanel = root->child(EquipmentPanelTag);
    // Recorded here, while the panel still stands where the layout put it.
    equipmentPanelHome = equipmentPanel->getPosition();
    infoPanel = root->child(InfoPanelTag);
    initCombatLabel();
    initHeader();
    initBtn();
    initEqumentNode();
    initArmouredInfoNode();

    shooter = add<PreviewBulletShooter>();
    addPlane();

    initArmoured();
    initWingman();
    initMissile();
    initShield();
    // Runs last because its hints point at the play button and an equipment slot, which initBtn()
    // has set up by then.
    checkGuide();
}

void PrepareLayer::registerNotification() {
    observe(event::ChooseArmoured, &PrepareLayer::updateArmoured);
    observe(event::ChooseWingman, &PrepareLayer::updateWingman);
    observe(event::ChooseMissile, &PrepareLayer::updateMissile);
    observe(event::ChooseShield, &PrepareLayer::updateShield);
    observe(event::UpdateTip, &PrepareLayer::updateTip);
}

void PrepareLayer::removeNotification() {
    stopObservingAll();
}

void PrepareLayer::initCombatLabel() {
    auto* label = root->child<Label>(CombatLabelTag);
    label->setText(localized(UiTextDictionary, "combat_text"));
    // The x is where the words end, and the number starts 5 further right: 362 and 367 for the
    // first language.
    label->setX(wordEndsOfLanguage().combat);
    combatText = root->child<Label>(CombatTag);
    combatText->setX(label->getX() + 5);
}

void PrepareLayer::initHeader() {
    auto* title = root->child<Label>(TitleTag);
    auto* header = root->child<Label>(HeaderTag);
    const int level = g_GameInfo.level;

    // The mode is tested before the level, because boss challenges use low level numbers too and
    // would pass for campaign levels.
    if (g_GameInfo.mode == BossChallengeMode) {
        title->setText(getLevelName());
        header->setVisible(false);
        root->child(BossHeaderTag)->setVisible(true);
    } else if (level <= CampaignLevelCount) {
        header->setText(localized(UiTextDictionary, "boss_pre_text_1") + numbered("%d", level));
        title->setText(getLevelName());
        for (int i = 0; i < 3; ++i) {
            auto* star = root->child<Sprite>(FirstLevelStarTag + i);
            star->setVisible(true);
            // With two stars won, the first two get the new picture and the third keeps the
            // layout's own.
            if (i < userDataManager().getLevelStar(level))
                star->setPicture("prepare_layer/star_3.png");
        }
    } else {
        Node* decoration = root->child(SpecialDecorationTag);
        decoration->setVisible(true);
        decoration->setX(wordEndsOfLanguage().reward);
        title->setTextColor(White);
        title->setFontSize(26);
        title->setOutline({166, 64, 30}, 2);
        title->setText(localized(UiTextDictionary, "special_title"));
        // The rewards are listed difficulty by difficulty, five to each: the second special level
        // on difficulty 1 is entry 1 * 5 + 1 = 6.
        const int reward = specialLvReward.at(userData().currentHard * SpecialLevelCount + level - FirstSpecialLevel);
        header->setText(localized(UiTextDictionary, "boss_pre_text_2") + numbered(":   %d", reward));
    }
}

std::string PrepareLayer::getLevelName() const {
    const bool campaign = g_GameInfo.mode == CampaignMode;
    // The last level of each chapter is a boss's and takes the boss's name: level 7 has a text of
    // its own, level 9 does not.
    if (campaign && g_GameInfo.level % LevelsPerChapter != 0)
        return localized(TextDictionary, "level_name_%d", g_GameInfo.level);

    // Campaign level 9 leads to boss script 3, whereas in the boss challenge the level already is
    // the script's number.
    const int challenge = campaign ? g_GameInfo.level / LevelsPerChapter : g_GameInfo.level;
    return BossInfoManager::getInstance().getBossName(readScriptBoss(numbered("data/bossLv_%d.csv", challenge)));
}

void PrepareLayer::initBtn() {
    onRelease(root->child<Button>(CloseTag), [this] { clickCloseBtn(); });

    playButton = root->child<Button>(PlayTag);
    onSpringyRelease(playButton, PressSound::None, [this] { clickPlayBtn(); });

    backButton = root->child<Button>(BackTag);
    onRelease(backButton, [this] { clickBackBtn(); });
    backButton->setTitle(localized(TextDictionary, "btn_text_8"));
    backButton->getTitleLabel()->setY(62);

    onRelease(root->child<Button>(LeftTag), [this] { clickLeftBtn(); });
    onRelease(root->child<Button>(RightTag), [this] { clickRightBtn(); });
    pageView = root->child<PageView>(PagesTag);

    // Kinds count from 1 but slots and their tags from 0, so kind 2 gets slots[1] and FirstSlotTag
    // + 1. The handler captures the kind by value, since the loop variable is gone when the button
    // is pressed.
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        slots[kind - 1].button = equipmentPanel->child<Button>(FirstSlotTag + kind - 1);
        onRelease(slots[kind - 1].button, [this, kind] { clickChooseEquipmentBtn(kind); });
    }
}

void PrepareLayer::clickCloseBtn() {
    playClick();
    // Comes before the removal, so that no event calls an update method on a layer that is
    // leaving.
    removeNotification();
    removeFromParent();
}

void PrepareLayer::clickPlayBtn() {
    playClick();
    gameSound().stopPlayMusic();
    removeNotification();
    // The choice is kept separately for each difficulty. Special levels have higher numbers and
    // leave the stored one as it was.
    if (g_GameInfo.level <= CampaignLevelCount) {
        userData().lastChosenLevel[userData().currentHard] = g_GameInfo.level;
        userDataManager().saveUserData();
    }
    director().replaceScene(create<FightScene>());
}

void PrepareLayer::checkGuide() {
    // Only these three steps have a hint on this screen; during the others, such as GuideReward,
    // nothing is posted.
    constexpr std::pair<int, GuideCode> codesOfSteps[] = {
        {GuideFirstBattle, PlayButtonCode}, {GuideEquip, FighterSlotCode}, {GuideUpgrade, PlayAgainCode}};
    for (const auto& [step, code] : codesOfSteps) {
        if (step == userData().guideStep)
            post(event::UpdateGuide, code);
    }
}

void PrepareLayer::createMaskLayer() {
    GameUIHelp::addDesignMask(this);
}

} // namespace belmivo
