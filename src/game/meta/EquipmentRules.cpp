/*
 * Answers what a piece of equipment looks like, is worth and costs, and puts it on. What differs
 * between the kinds sits in one table, indexed by kind - 1: the icon pattern, the field of the
 * save record and the event to post. Values and prices are worked out on each call from the
 * piece's data row and its present stars, so nothing is cached here.
 */
#include "game/meta/EquipmentRules.h"

#include "game/foundation/foundation.h"

namespace belmivo {

namespace {

struct KindFacts {
    std::string_view icon;
    std::int32_t UserData::*worn;
    event::Name chosen;
};

constexpr KindFacts kinds[EquipmentKindCount] = {
    {"icon/armoured_%d.png", &UserData::curArmouredId, event::ChooseArmoured},
    {"icon/wingman_%d.png", &UserData::curWingmanId, event::ChooseWingman},
    {"icon/missile_%d.png", &UserData::curMissileId, event::ChooseMissile},
    {"icon/shield_%d.png", &UserData::curShieldId, event::ChooseShield},
};

constexpr int DefencePerStar = 3;

} // namespace

std::string equipmentIcon(int id) {
    const int kind = equipmentKind(id);
    return kind >= ArmouredKind && kind <= ShieldKind ? numbered(kinds[kind - 1].icon, equipmentModel(id)) : "";
}

std::string equipmentFrame(int stars) {
    return numbered("equipment_layer/icon_frame_%d.png", stars);
}

// Returns a reference into the record, so callers can read or assign through it. The kind is not
// checked and must be one of the table's.
std::int32_t& wornId(UserData& record, int kind) {
    return record.*kinds[kind - 1].worn;
}

void wearEquipment(int kind, int id) {
    wornId(userData(), kind) = id;
    // Posted after the record is written, so a listener that reads it finds the new id.
    post(kinds[kind - 1].chosen);
}

int equipmentValue(int id) {
    auto& manager = userDataManager();
    const auto row = manager.getEqumentDataById(id);
    const int stars = manager.getEqumentReallyStar(id);
    const float factor = trackFactor(manager.getEquipmentLevelByType(equipmentKind(id)));
    // Stars add to a shield's defence before the track factor, so two stars add 6, but they
    // multiply the attack of other kinds. Both results drop the fraction.
    if (equipmentKind(id) == ShieldKind)
        return static_cast<int>(factor *
                                static_cast<float>(row.intAt(EquipmentColumn::Defence) + DefencePerStar * stars));
    const int attack = row.intAt(EquipmentColumn::Attack1) + row.intAt(EquipmentColumn::AttributeAttack) +
                       row.intAt(EquipmentColumn::Attack3);
    return static_cast<int>(equStarNumGrowth[stars] * static_cast<float>(attack) * factor);
}

int nextStarPrice(int id) {
    const auto prices = userDataManager().getEqumentDataById(id).intsAt(EquipmentColumn::StarPrices);
    const int stars = userDataManager().getEqumentReallyStar(id);
    // The price at index 1 buys the second star. A piece with no further price gives 0.
    return stars < std::ssize(prices) ? prices[stars] : 0;
}

} // namespace belmivo
