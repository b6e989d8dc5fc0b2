/*
 * Reads the wheel's table, refuses one that could not be drawn from, and turns a random number
 * into a prize id. The checks made while loading are what lets the draw run without any of its
 * own.
 */
#include "game/meta/WheelPrizes.h"

#include "game/foundation/Csv.h"
#include "game/meta/ItemBox.h"

#include <algorithm>

namespace belmivo {

namespace {

constexpr std::string_view PrizeTable = "data/lottery_item_data.csv";
enum Column { IdColumn, FrameColumn, WeightColumn, KindColumn, AmountColumn };
/// Keeps the sum of the weights within an int.
constexpr int MaxWeight = 100'000'000;

} // namespace

bool isEquipmentSlot(int slot) {
    return std::ranges::count(EquipmentSlots, slot) > 0;
}

WheelPrizes loadWheelPrizes() {
    const auto& table = loadTable(PrizeTable);
    WheelPrizes prizes;
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        // Row 0 is passed over, so slot 0 comes from row 1.
        const auto& row = table[slot + 1];
        const WheelPrize prize{row.intAt(IdColumn), row.intAt(FrameColumn), row.intAt(WeightColumn),
                               row.intAt(KindColumn), row.intAt(AmountColumn)};
        const bool isItem = prize.kind >= ItemBox::Diamonds && prize.kind <= ItemBox::Bombs && prize.amount > 0;
        if (!isItem && !isEquipmentSlot(slot))
            throw DataError(PrizeTable, numbered("row %d gives nothing", slot + 1));
        // Twelve weights at the limit add up to 1,200,000,000, which still fits.
        if (prize.weight < 0 || prize.weight > MaxWeight)
            throw DataError(PrizeTable, numbered("the weight of row %d is out of range", slot + 1));
        // A draw yields an id and not a slot, so an id must point to one slot. Only the slots
        // filled so far are compared.
        if (std::ranges::count(prizes.begin(), prizes.begin() + slot, prize.id, &WheelPrize::id) > 0)
            throw DataError(PrizeTable, numbered("two rows have the id %d", prize.id));
        prizes[slot] = prize;
    }
    if (totalWeight(prizes) == 0)
        throw DataError(PrizeTable, "no prize has any weight");
    return prizes;
}

int totalWeight(const WheelPrizes& prizes) {
    int total = 0;
    for (const WheelPrize& prize : prizes)
        total += prize.weight;
    return total;
}

int prizeIdOfDraw(const WheelPrizes& prizes, int draw) {
    for (const WheelPrize& prize : prizes) {
        // With weights 10, 0 and 30, a draw of 10 fails the first, becomes 0, fails the second as
        // 0 is not below 0, and wins the third. A weight of 0 therefore never wins.
        if (draw < prize.weight)
            return prize.id;
        draw -= prize.weight;
    }
    return -1;
}

} // namespace belmivo
