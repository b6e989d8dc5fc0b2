/*
 * Reduces the worn pieces and the upgrade levels to one whole number. Each piece's figures grow
 * with its stars and are added into attack, defence and hit points, which are then weighted,
 * raised by their upgrade levels and summed.
 */
#include "game/levelflow/CombatPower.h"

namespace belmivo {

namespace {

float starred(const RatedPiece& piece, int figure) {
    return (1 + 0.3f * static_cast<float>(piece.stars)) * static_cast<float>(figure);
}

// Drops the fraction at every step, not once at the end: 10 plus 4.6 plus 4.6 gives 18, not 19.
int plus(int sum, float part) {
    return static_cast<int>(static_cast<float>(sum) + part);
}

// Each level adds 5 percent of the base figure, so level 10 turns 200 into 300.
int upgraded(int level, int figure) {
    return static_cast<int>((1 + 0.05f * static_cast<float>(level)) * static_cast<float>(figure));
}

} // namespace

int combatPower(const Loadout& loadout) {
    const RatedPiece& fighter = loadout.fighter;
    const RatedPiece& wingman = loadout.wingman;
    const RatedPiece& missile = loadout.missile;

    // A fighter other than the default one counts five times: attack 100 with two stars is 160,
    // and then 800.
    int attack = plus(0, starred(fighter, fighter.attack + fighter.elementAttack) * (loadout.defaultFighter ? 1 : 5));
    attack = plus(attack, starred(wingman, wingman.attack + wingman.elementAttack + wingman.extraAttack));
    attack = plus(attack, starred(missile, missile.attack + missile.elementAttack) * 0.2f);

    int defence = plus(0, starred(fighter, fighter.defence + fighter.elementDefence));
    defence = plus(defence, starred(loadout.shield, loadout.shield.defence) * 3);

    const int hitPoints = plus(0, starred(fighter, fighter.hitPoints));
    return upgraded(loadout.attackLevel, 3 * attack) + upgraded(loadout.defenceLevel, 2 * defence) +
           upgraded(loadout.hitPointLevel, hitPoints);
}

} // namespace belmivo
