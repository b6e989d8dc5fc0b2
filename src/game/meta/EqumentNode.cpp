/*
 * Draws one piece of equipment in the list and turns the clicks on it into events or a change of
 * the save record. init() asks the record whether the piece is owned and sets up the locked or the
 * unlocked look; unlockEqu() and evoEqu() refresh it later. Selecting, wearing and buying are
 * posted for the list to carry out, while taking a piece off is done and saved here.
 */
#include "game/meta/EqumentNode.h"

#include "game/foundation/foundation.h"
#include "game/meta/EquipmentRules.h"

namespace belmivo {

void EqumentNode::init(int pieceKind, int id) {
    kind = pieceKind;
    equipmentId = id;
    root = add<Layout>({}, "equipment_node.csb");
    equipButton = root->child<Button>(EquipTag);
    icon = root->child<Sprite>(IconTag);
    onRelease(root->child<Widget>(SelectAreaTag), [this] { clickSelectedBtn(); });
    onSpringyRelease(equipButton, PressSound::None, [this] { clickEquBtn(); });
    onRelease(root->child<Button>(UnequipTag), [this] { clickCancelBtn(); });

    icon->setPicture(equipmentIcon(id));
    if (userDataManager().hasEqument(id))
        initUnlockState();
    else
        initLockedState();
    // Needed in both states, since neither of the two methods above sets the frame and the stars.
    setEqumentStar();
}

void EqumentNode::initUnlockState() {
    unlockEqu();
    showWorn(isSelected());
}

void EqumentNode::initLockedState() {
    setSpriteGray(icon);
    setText(NameTag, "????");
    setText(LockedTag, localized(TestDictionary, "equment_locked"));
    equipButton->setTitle(localized(TextDictionary, "btn_text_2"));
    showOwned(false);
}

// Also runs on a row that was set up as locked, so it has to replace all that initLockedState()
// set: the grey icon, the name, the button title and the hidden labels.
void EqumentNode::unlockEqu() {
    const auto row = userDataManager().getEqumentDataById(equipmentId);
    equipButton->setTitle(localized(TextDictionary, "btn_text_3"));
    equipButton->setPictures("equipment_layer/btn_2.png");
    removeSpriteGray(icon);
    setText(NameTag, row[EquipmentColumn::Name]);
    setText(ValueLabelTag, kind == ShieldKind ? "DEF:" : "ATT:");
    showValue();
    setText(DescriptionTag, localized(TextDictionary, "equ_des_%d", equipmentId));
    // A text shorter than two characters counts as no extra line, and the label keeps what it had.
    if (const std::string& extra = row[EquipmentColumn::Description]; extra.size() >= 2)
        setText(ExtraTag, extra);
    showOwned(true);
}

void EqumentNode::evoEqu() {
    setEqumentStar();
    showValue();
}

bool EqumentNode::isSelected() const {
    return wornId(userData(), kind) == equipmentId;
}

void EqumentNode::setEqumentStar() {
    const int stars = userDataManager().getEqumentReallyStar(equipmentId);
    root->child<Sprite>(FrameTag)->setPicture(equipmentFrame(stars));
    // Lights stars but puts none out, which is enough as long as a piece only gains them. Three
    // stars use tags 110 to 112, just below UnequipTag.
    for (int star = 0; star < stars; ++star)
        root->child<Sprite>(FirstStarTag + star)->setPicture("equipment_layer/star_2.png");
}

// The equip button is left alone because it also serves a locked piece, where it opens the
// purchase. The select area is switched off, so a locked piece cannot be selected for an upgrade.
void EqumentNode::showOwned(bool owned) {
    for (const int tag : {ValueLabelTag, ValueTag, DescriptionTag, ExtraTag})
        root->child(tag)->setVisible(owned);
    root->child(LockedTag)->setVisible(!owned);
    root->child<Widget>(SelectAreaTag)->setEnabled(owned);
}

void EqumentNode::showWorn(bool worn) {
    equipButton->setVisible(!worn);
    root->child(UnequipTag)->setVisible(worn);
}

void EqumentNode::showValue() {
    setText(ValueTag, numbered("%d", equipmentValue(equipmentId)));
}

void EqumentNode::clickSelectedBtn() {
    post(event::SelectEqument, this);
}

void EqumentNode::clickEquBtn() {
    // One button does two jobs, and ownership is asked at the click because the piece may have
    // been bought since init().
    if (userDataManager().hasEqument(equipmentId)) {
        playEffect("sound/equip.mp3");
        post(event::ChangeFightEqu, equipmentId);
        post(event::RemoveGuideLayer);
    } else {
        playEffect("sound/click_unlock_btn.mp3");
        post(event::ShowUnlockEquLayer, equipmentId);
    }
}

void EqumentNode::clickCancelBtn() {
    playClick();
    showWorn(false);
    // The armoured kind falls back to its default piece, the other kinds to 0 for none.
    // wearEquipment() does not save, so the save follows.
    wearEquipment(kind, kind == ArmouredKind ? DefaultArmouredId : 0);
    userDataManager().saveUserData();
}

} // namespace belmivo
