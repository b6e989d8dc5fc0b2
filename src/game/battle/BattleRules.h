// The arithmetic of a battle: damage, stars and prices.
#pragma once

#include <array>

namespace belmivo {

/// Diamonds, by the revives already used in this battle.
inline constexpr std::array<int, 6> relifePrice{10, 50, 100, 200, 500, 1000};
/// Diamonds for one charge of the special skill.
inline constexpr int SkillPrice = 150;
/// Diamonds for the first clear of each special level, five to a difficulty.
inline constexpr std::array<int, 15> specialLvReward{1000, 2000, 3000, 4000, 5000, 1000, 2000, 3000,
                                                     4000, 5000, 1000, 2000, 3000, 4000, 5000};

int revivePrice(int revivesUsed);

/// The element part of a blow, which may be negative: resisted by its own element, doubled against the opposite one.
float elementDamage(float attack, int element, int targetElement, float targetDefence);
/// What gets through the defence plus the element part, neither counting below 0.
float blowDamage(float attack, float defence, float elementPart = 0);

/// From 1 to 3, by the share of the level's enemies that were shot down.
int starsFor(int killed, int produced);

} // namespace belmivo
