/*
 * Shows a piece's price beside the player's diamonds and sells it on OK. The price is read once in
 * init and used for both the label and the payment, so the two agree.
 */
#include "game/meta/UnlockEqumentTipLayer.h"

#include "game/foundation/foundation.h"
#include "game/meta/EquipmentRules.h"

namespace belmivo {

void UnlockEqumentTipLayer::init(int id) {
    equipmentId = id;
    price = userDataManager().getEqumentDataById(id).intAt(EquipmentColumn::UnlockPrice);
    unfoldPopUp("unlock_equment_node.csb");
    setText(ExplanationTag, localized(TestDictionary, "unlock_equ_tip"));
    root->child<Sprite>(IconTag)->setPicture(equipmentIcon(id));
    setText(BalanceTag, numbered("%d", userData().diamonds));
    root->child(OkTag)->child<Label>(PriceTag)->setText(numbered("-%d", price));
    onButton(OkTag, [this] { clickOkBtn(); });
    onButton(CloseTag, [this] { clickCloseBtn(); });
}

void UnlockEqumentTipLayer::clickOkBtn() {
    // A balance equal to the price is enough and leaves 0. A refused purchase changes nothing and
    // keeps the dialog open.
    if (userData().diamonds < price) {
        playClick();
        showDiamondsTip();
        return;
    }
    playEffect("sound/unlock_equ.mp3");
    userData().diamonds -= price;
    userDataManager().addEqument(equipmentId);
    // The player is looking at the piece, so it needs no red dot.
    userData().newEquipment[equipmentKind(equipmentId) - 1] = false;
    userDataManager().saveUserData();
    post(event::UnlockEqument, equipmentId);
    post(event::UpdateDiamond);
    // Comes last, as the events above still read the members.
    removeFromParent();
}

} // namespace belmivo
