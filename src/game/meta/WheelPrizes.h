// The twelve prizes of the reward wheel, and the draw among them.
#pragma once

#include <array>

namespace belmivo {

struct WheelPrize {
    int id = 0; ///< also the number of its icon
    int frameLevel = 0;
    int weight = 0;
    int kind = 0; ///< an ItemBox::Kind, or an equipment id
    int amount = 0;
};

inline constexpr int WheelSlotCount = 12;
using WheelPrizes = std::array<WheelPrize, WheelSlotCount>;

inline constexpr int MissileSlot = 4;
inline constexpr int ShieldSlot = 5;
inline constexpr int ArmouredSlot = 8;
inline constexpr int WingmanSlot = 10;
/// Their kind is not the table's, but the next piece that the player lacks.
inline constexpr std::array EquipmentSlots{MissileSlot, ShieldSlot, ArmouredSlot, WingmanSlot};

bool isEquipmentSlot(int slot);
/// Throws DataError for a table that could not give a prize on every spin.
WheelPrizes loadWheelPrizes();
int totalWeight(const WheelPrizes& prizes);
/// The id of the prize that a draw from 0 to the total weight - 1 wins; -1 beyond.
int prizeIdOfDraw(const WheelPrizes& prizes, int draw);

} // namespace belmivo
