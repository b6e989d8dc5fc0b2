/*
 * Shows the pieces of one equipment kind as rows and carries out what the player does with them.
 * The rows post their select, wear and unlock clicks as events, which this layer observes from
 * init() until it leaves the scene. Selecting a row sets the id that the upgrade button works on,
 * wearing a piece saves the choice and closes the list, and a bought or evolved piece has its row
 * refreshed.
 */
#include "game/meta/EquipmentLayer.h"

#include "game/battle/GuideLayer.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/UnlockEqumentTipLayer.h"
#include "game/meta/UpgradeEqumentStarLayer.h"

namespace belmivo {

void EquipmentLayer::init(int listKind) {
    registerNotification();
    kind = listKind;
    openLayout("equment_layer.csb", {columnOffset(), (visibleSize().height - DesignHeight) / 2});
    setText(TitleTag, localized(UiTextDictionary, "equ_title_%d", kind));

    auto* upgradeButton = root->child<Button>(UpgradeTag);
    upgradeButton->setTitle(localized(TextDictionary, "btn_text_4"));
    onSpringyRelease(upgradeButton, PressSound::None, [this] { clickUpgradeBtn(); });
    // Stays off until a row is selected. This must come before createItemList(), which turns it on
    // again if a piece of this kind is worn.
    upgradeButton->setEnabled(false);
    onButton(CloseTag, [this] { clickCloseBtn(); });
    // Must exist before createItemList(), which may place it on the worn row at once.
    selectionBox = add<Sprite>({.visible = false}, "equipment_layer/select_box.png");

    createItemList();
    setHasNewEqument();
    checkGuide();
}

void EquipmentLayer::registerNotification() {
    observe(event::SelectEqument, &EquipmentLayer::selectEqument);
    observe(event::ChangeFightEqu, &EquipmentLayer::changeFightEqu);
    observe(event::ShowUnlockEquLayer, &EquipmentLayer::showUnlockEquLayer);
    observe(event::UnlockEqument, &EquipmentLayer::unlockEqument);
    observe(event::EvolveEqument, &EquipmentLayer::evolveEqument);
}

void EquipmentLayer::createItemList() {
    // Models count from 1, the array from 0. The rows stand 175 apart, so model 1 is at 790 and
    // model 5 at 90.
    for (int i = 0; i < ModelsPerKind; ++i) {
        rows[i] = root->child(PanelTag)->add<EqumentNode>({.at = {330, 790 - 175 * i}}, kind, equipmentId(kind, i + 1));
        logInfo("EquipmentLayer createItemList {}", i);
        if (rows[i]->isSelected())
            selectEqument(rows[i]);
    }
}

void EquipmentLayer::setHasNewEqument() {
    // Reads and clears the flag in one step, so the record is written only if the flag was set.
    if (std::exchange(userData().newEquipment[kind - 1], false))
        userDataManager().saveUserData();
}

void EquipmentLayer::checkGuide() {
    if (userData().guideStep == GuideEquip)
        post(event::UpdateGuide, EquipButtonCode);
}

void EquipmentLayer::selectEqument(EqumentNode* row) {
    // The row hangs under the panel but the box under the layer, so the place is passed on in
    // world coordinates.
    selectionBox->setPosition(row->toWorld({}));
    selectionBox->setVisible(true);
    selectedId = row->getEqumentId();
    root->child<Button>(UpgradeTag)->setEnabled(true);
}

void EquipmentLayer::changeFightEqu(int id) {
    wearEquipment(kind, id);
    // The guide moves on before the save below, which stores the worn piece and the step together.
    if (kind == ArmouredKind && userData().guideStep == GuideEquip)
        userData().guideStep = GuideSecondBattle;
    userDataManager().saveUserData();
    removeFromParent();
}

void EquipmentLayer::showUnlockEquLayer(int id) {
    add<UnlockEqumentTipLayer>({}, id);
}

void EquipmentLayer::unlockEqument(int id) {
    for (EqumentNode* row : rows)
        if (row->getEqumentId() == id)
            row->unlockEqu();
}

void EquipmentLayer::evolveEqument(int id) {
    // The model gives the row directly: model 3 is rows[2]. at() throws if the model is out of
    // range.
    rows.at(equipmentModel(id) - 1)->evoEqu();
}

void EquipmentLayer::clickUpgradeBtn() {
    playClick();
    if (userDataManager().getEqumentReallyStar(selectedId) < MaxStars) {
        runningScene()->add<UpgradeEqumentStarLayer>({.z = ChooseLevelScene::EquipmentZ + 1}, selectedId);
        return;
    }
    logInfo("the equment has the max star");
    // A blink cut short may leave the box hidden, so it is shown again before the new one starts.
    selectionBox->stopAllActions();
    selectionBox->setVisible(true);
    selectionBox->run(blink(1, 3));
}

void EquipmentLayer::clickCloseBtn() {
    playClick();
    post(event::UpdateTip);
    removeFromParent();
}

} // namespace belmivo
