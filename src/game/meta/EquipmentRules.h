// What equipment is worth, costs and looks like in the menus, and what its upgrade tracks cost.
#pragma once

#include "game/foundation/UserData.h"

#include <array>
#include <string>

namespace belmivo {

/// Empty for an id that is no equipment.
std::string equipmentIcon(int id);
std::string equipmentFrame(int stars);

std::int32_t& wornId(UserData& record, int kind);
/// Puts the piece on and tells the preparation screen. Does not save.
void wearEquipment(int kind, int id);

/// A shield's defence, or another piece's attack, with its stars and its kind's upgrade track.
int equipmentValue(int id);
/// Star coins for the piece's next star.
int nextStarPrice(int id);

/// Diamonds for raising a track from a level to the next.
inline constexpr auto upgrad_cost = [] {
    constexpr std::array firstAttackCosts{100, 300, 500, 800, 1000, 1200, 1500, 1800, 2000};
    std::array<std::array<int, MaxTrackLevel>, TrackCount> costs{};
    for (int level = 0; level < MaxTrackLevel; ++level) {
        for (auto& track : costs)
            track[level] = 100 * (level + 1);
        costs[AttackTrack][level] = level < std::ssize(firstAttackCosts) ? firstAttackCosts[level] : 500 * (level - 4);
    }
    return costs;
}();

/// Tracks stay below this level, which is also the boss level whose defeat lifts the limit.
constexpr int trackLimit(int easyLevelsWon) {
    return easyLevelsWon - easyLevelsWon % LevelsPerChapter + LevelsPerChapter;
}

} // namespace belmivo
