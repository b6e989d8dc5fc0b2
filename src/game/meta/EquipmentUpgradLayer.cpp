/*
 * Sells levels of the upgrade tracks for diamonds and shows each track's level, bonus and next
 * price. init() fills one row for each track, and a purchase changes the save record first, then
 * refreshes that row, saves and posts the events. A track is also held below a limit that follows
 * the easy levels won. While the guide is at its upgrade step the purchase is free, and leaving
 * the screen without one ends the guide.
 */
#include "game/meta/EquipmentUpgradLayer.h"

#include "game/battle/GuideLayer.h"
#include "game/foundation/foundation.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/ExplainLayer.h"
#include "game/meta/TipLayer.h"

namespace belmivo {

namespace {

int currentLimit() {
    return trackLimit(userDataManager().getSimpleComLevel());
}

} // namespace

void EquipmentUpgradLayer::init() {
    openScreen("equipment_upgrad_layer.csb");
    setText(TitleTag, localized(UiTextDictionary, "equ_up_title"));
    onButton(HelpTag, [this] { clickTipBtn(); });
    onButton(BackTag, [this] { clickBackBtn(); });
    for (int track = 0; track < TrackCount; ++track) {
        Node* row = rowOf(track);
        initItem(row, track);
        updateItem(row, track);
        slideIn(row, track, 600);
    }
    checkGuide();
}

void EquipmentUpgradLayer::initItem(Node* row, int track) {
    onSpringyRelease(row->child<Button>(UpgradeTag), PressSound::None, [this, track] { clickUpgradBtn(track); });
    row->child<Label>(NameTag)->setText(localized(TestDictionary, "equ_up_str[%d]", track));
    row->child<Label>(LevelLabelTag)->setText(localized(UiTextDictionary, "lv_text"));
}

void EquipmentUpgradLayer::updateItem(Node* row, int track) {
    const int level = userData().equLevel[track];
    row->child<Label>(LevelTag)->setText(numbered("%d/25", level));
    row->child<Label>(BonusTag)->setText(numbered("%d%%", skillUpNum * static_cast<float>(level) * 100));
    if (level < MaxTrackLevel) {
        row->child<Label>(CostTag)->setText(numbered("%d", upgrad_cost[track][level]));
        return;
    }
    // At the top level the cost table has no further entry, so the button and the price give way
    // to the sign for a maxed track.
    for (const int tag : {UpgradeTag, CurrencyTag, CostTag})
        row->child(tag)->setVisible(false);
    row->child(MaxedTag)->setVisible(true);
}

void EquipmentUpgradLayer::checkGuide() {
    if (userData().guideStep == GuideUpgrade)
        post(event::UpdateGuide, UpgradeButtonCode);
}

void EquipmentUpgradLayer::clickUpgradBtn(int track) {
    UserData& record = userData();
    const int level = record.equLevel[track];
    // Taken before the level and the guide step change, since both decide the price.
    const int cost = record.guideStep == GuideUpgrade ? 0 : upgrad_cost[track].at(level);
    // Checked before the limit, so a player who is short of diamonds gets the diamonds tip even if
    // the track could not rise anyway.
    if (record.diamonds < cost) {
        playClick();
        showDiamondsTip();
        return;
    }
    // The new level must stay below the limit: with a limit of 10, a track at 8 may rise to 9, but
    // one at 9 may not rise.
    if (level + 1 >= currentLimit()) {
        playClick();
        clickUpTipBtn(track);
        return;
    }
    playEffect("sound/skill_up.mp3");
    userDataManager().setEquLevelByIndex(track, level + 1);
    record.guideStep = GuideDone;
    // This count is what the upgrades achievement measures.
    ++record.upgradesBought;
    record.diamonds -= cost;
    updateItem(rowOf(track), track);
    userDataManager().saveUserData();
    post(event::UpdateDiamond);
    post(event::RemoveGuideLayer);
    playEquUpgradEffect(track);
}

void EquipmentUpgradLayer::clickUpTipBtn(int track) {
    showTip(this, numbered(localized(TestDictionary, "up_skill_tip"), currentLimit(), userData().equLevel[track] + 1));
}

void EquipmentUpgradLayer::playEquUpgradEffect(int track) {
    auto* effect = root->child<Sprite>(FirstEffectTag + track);
    // Captures by value because the copy handed to run() is called half a second later, when the
    // locals of this method are gone. Picture numbers count from 1, so track 0 uses equ_1. The
    // opacity is set each time because a fade leaves it low.
    const auto showPicture = [effect, track](std::string_view pattern) {
        effect->setPicture(numbered(pattern, track + 1));
        effect->setOpacity(255);
    };
    // Stops the fade of an earlier purchase, so two quick ones do not run on the same sprite
    // together.
    effect->stopAllActions();
    showPicture("equipment_upgrad_layer/equ_%d_1.png");
    effect->run(fadeOut(0.5f), [showPicture] { showPicture("equipment_upgrad_layer/equ_%d_0.png"); });
}

void EquipmentUpgradLayer::clickTipBtn() {
    playClick();
    add<ExplainLayer>();
}

void EquipmentUpgradLayer::clickBackBtn() {
    playEffect("sound/click_back_btn.mp3");
    removeFromParent();
    // A purchase has already set GuideDone, so the lines below run only when the player leaves the
    // guide's upgrade step without buying. After removeFromParent() no member of this layer is
    // used.
    if (userData().guideStep != GuideUpgrade)
        return;
    userData().guideStep = GuideDone;
    userDataManager().saveUserData();
    post(event::GuideBackOver);
    post(event::CheckAchievement);
}

} // namespace belmivo
