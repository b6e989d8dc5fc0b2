// The preparation screen's four equipment slots, and the combat power that they add up to.
#include "game/levelflow/PrepareLayer.h"

#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/CombatPower.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentRules.h"

namespace belmivo {

namespace {

// Each of these starts a run of tags in the equipment panel, ordered by kind. The wingman, kind 2,
// has its icon at 105, its empty sign at 109 and its dot at 113. Stars take MaxStars tags per
// kind.
constexpr int FirstIconTag = 104;
constexpr int FirstEmptySignTag = 108;
constexpr int FirstDotTag = 112;
constexpr int FirstStarTag = 118;

struct SlotRule {
    int opensAt; ///< easy levels won
    int dotFrom; ///< the same, for the new-equipment dot
    int lockTag;
    int lockLabelTag;
};

// In order of kind: fighter, wingman, missile, shield. The wingman's slot opens after one easy
// level, but its dot waits for two. The missile's and shield's dots come with the slot itself.
constexpr SlotRule slotRules[EquipmentKindCount] = {
    {1, 0, 134, 132},
    {1, 2, 135, 133},
    {3, 3, 116, 130},
    {9, 9, 117, 131},
};

const SlotRule& ruleOf(int kind) {
    // Kinds count from 1, so a kind of 0 must not get here.
    return slotRules[kind - 1];
}

int worn(int kind) {
    return belmivo::wornId(userData(), kind);
}

/// The default fighter counts as an empty slot.
bool isFilled(int kind) {
    return equipmentModel(worn(kind)) != 0;
}

bool isOpen(int kind) {
    return userDataManager().getSimpleComLevel() >= ruleOf(kind).opensAt;
}

RatedPiece rateWorn(int kind) {
    const int id = worn(kind);
    // A kind with nothing worn adds an empty rating to the combat power, and no row is looked up
    // for it.
    if (id == 0)
        return {};
    const auto row = userDataManager().getEqumentDataById(id);
    // The stars come from the player's progress with the piece, while the other figures are read
    // from its row.
    return {.stars = userDataManager().getEqumentReallyStar(id),
            .attack = row.intAt(EquipmentColumn::Attack1),
            .hitPoints = row.intAt(EquipmentColumn::Hp),
            .defence = row.intAt(EquipmentColumn::Defence),
            .elementAttack = row.intAt(EquipmentColumn::AttributeAttack),
            .elementDefence = row.intAt(EquipmentColumn::AttributeDefence),
            .extraAttack = row.intAt(EquipmentColumn::Attack3)};
}

} // namespace

// Must run before fillSlot(), showStars() and updateNewDot(), which use the sprites found here.
// Locks and their labels are set only here, so the later updates don't change them.
void PrepareLayer::initEqumentNode() {
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const SlotRule& rule = ruleOf(kind);
        Slot& slot = slots[kind - 1];
        slot.icon = equipmentPanel->child<Sprite>(FirstIconTag + kind - 1);
        slot.newDot = equipmentPanel->child<Sprite>(FirstDotTag + kind - 1);
        for (int i = 0; i < MaxStars; ++i) {
            slot.stars[i] = equipmentPanel->child<Sprite>(FirstStarTag + (kind - 1) * MaxStars + i);
            slot.stars[i]->setVisible(isOpen(kind));
        }
        auto* lockLabel = equipmentPanel->child<Label>(rule.lockLabelTag);
        // The number is the count of easy levels needed, so the missile's label ends in " 3".
        lockLabel->setText(localized(UiTextDictionary, "boss_pre_text_1") + numbered(" %d", rule.opensAt));
        lockLabel->setVisible(!isOpen(kind));
        equipmentPanel->child(rule.lockTag)->setVisible(!isOpen(kind));
    }
}

void PrepareLayer::fillSlot(int kind) {
    Slot& slot = slots[kind - 1];
    slot.icon->setVisible(isFilled(kind));
    equipmentPanel->child(FirstEmptySignTag + kind - 1)->setVisible(!isFilled(kind));
    // An empty slot keeps its old picture, which is hidden above.
    if (isFilled(kind))
        slot.icon->setPicture(equipmentIcon(worn(kind)));
    showStars(kind);

    // An empty missile or shield slot goes by the progress on the current difficulty, not on the easy one.
    if (kind >= MissileKind) {
        // An empty shield slot shows its stars once getCompleteLevel() reaches 9. A filled one
        // shows them as soon as the slot is open.
        for (Sprite* star : slot.stars)
            star->setVisible(isFilled(kind) ? isOpen(kind)
                                            : userDataManager().getCompleteLevel() >= ruleOf(kind).opensAt);
    }
    // The figure covers all four slots, so a change in one means working out the whole sum again.
    updateCombat();
    updateNewDot(kind);
}

void PrepareLayer::showStars(int kind) {
    const int stars = userDataManager().getEqumentReallyStar(worn(kind));
    Slot& slot = slots[kind - 1];
    // With 2 stars the first two pictures are lit and the rest dark. Whether they are visible is
    // decided elsewhere.
    for (int i = 0; i < MaxStars; ++i)
        slot.stars[i]->setPicture(i < stars ? "prepare_layer/star_2.png" : "prepare_layer/star_1.png");
    slot.button->setPictures(equipmentFrame(stars));
}

void PrepareLayer::updateNewDot(int kind) {
    const UserData& data = userData();
    // A filled slot relies on the flag for new equipment. An empty one counts as new as soon as
    // the first owned id isn't 0, meaning that there is something to put on.
    const bool somethingNew = isFilled(kind) ? data.newEquipment[kind - 1] : data.owned[kind - 1].ownedIds[0] != 0;
    // While the guide is at its equipping step, the fighter's dot stays hidden.
    const bool guideIsPointing = kind == ArmouredKind && data.guideStep == GuideEquip;
    slots[kind - 1].newDot->setVisible(somethingNew && !guideIsPointing &&
                                       userDataManager().getSimpleComLevel() >= ruleOf(kind).dotFrom);
}

void PrepareLayer::updateTip() {
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind)
        updateNewDot(kind);
    updateEqumentStar();
}

void PrepareLayer::updateEqumentStar() {
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind)
        showStars(kind);
    updateCombat();
}

// The slot is refilled whichever page is shown, but showNewEquipment() redraws the preview only on
// page 0.
void PrepareLayer::updateArmoured() {
    initArmoured();
    showNewEquipment();
}

void PrepareLayer::updateWingman() {
    initWingman();
    showNewEquipment();
}

void PrepareLayer::updateCombat() {
    const auto& levels = userDataManager().getEquLevel();
    // The default fighter is passed as a flag of its own, because isFilled() treats it as an empty
    // slot although it still fights.
    combatText->setText(numbered("%d", combatPower({.fighter = rateWorn(ArmouredKind),
                                                    .defaultFighter = !isFilled(ArmouredKind),
                                                    .wingman = rateWorn(WingmanKind),
                                                    .missile = rateWorn(MissileKind),
                                                    .shield = rateWorn(ShieldKind),
                                                    .attackLevel = levels[AttackTrack],
                                                    .defenceLevel = levels[DefenceTrack],
                                                    .hitPointLevel = levels[HpTrack]})));
}

void PrepareLayer::clickChooseEquipmentBtn(int kind) {
    // A locked slot clicks too, but opens nothing.
    playClick();
    // The layer is added to the running scene and not to this screen, at the depth that
    // ChooseLevelScene sets for it.
    if (isOpen(kind))
        runningScene()->add<EquipmentLayer>({.z = ChooseLevelScene::EquipmentZ}, kind);
}

} // namespace belmivo
