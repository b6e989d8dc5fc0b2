// The one number that sums up the worn equipment and the upgrades.
#pragma once

namespace belmivo {

/// A worn piece: its stars, and its figures from the equipment table.
struct RatedPiece {
    int stars = 0;
    int attack = 0;
    int hitPoints = 0;
    int defence = 0;
    int elementAttack = 0;
    int elementDefence = 0;
    int extraAttack = 0;
};

struct Loadout {
    RatedPiece fighter;
    bool defaultFighter = true;
    RatedPiece wingman; ///< all zero when none is worn, as are the next two
    RatedPiece missile;
    RatedPiece shield;
    int attackLevel = 0;
    int defenceLevel = 0;
    int hitPointLevel = 0;
};

int combatPower(const Loadout& loadout);

} // namespace belmivo
