/*
 * Works out battle results from the arguments and constant tables alone, keeping no state between
 * calls.
 */
#include "game/battle/BattleRules.h"

#include <algorithm>

namespace belmivo {
namespace {

constexpr int OppositeElementsSum = 5;

} // namespace

int revivePrice(int revivesUsed) {
    // From 5 used revives on, the price stays at the last entry, 1000.
    return relifePrice[std::min<std::size_t>(revivesUsed, relifePrice.size() - 1)];
}

float elementDamage(float attack, int element, int targetElement, float targetDefence) {
    if (element == targetElement)
        return attack - targetDefence;
    // Elements 1 and 4 are opposites, as are 2 and 3, because each pair adds up to 5.
    return element + targetElement == OppositeElementsSum ? 2 * attack : attack;
}

float blowDamage(float attack, float defence, float elementPart) {
    return std::max(attack - defence, 0.0f) + std::max(elementPart, 0.0f);
}

int starsFor(int killed, int produced) {
    // Whole numbers, because 9 / 10 in single precision falls short of 0.9.
    if (killed == 0 || killed * 10 < produced * 8)
        return 1;
    // Of 10 enemies, 7 kills give one star, 8 give two and 9 give three.
    return killed * 10 < produced * 9 ? 2 : 3;
}

} // namespace belmivo
