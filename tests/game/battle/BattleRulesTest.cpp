/*
 * Pins the pure arithmetic of the battle (element damage, blows, stars and the revive price) with
 * values on both sides of each limit.
 */
#include "game/battle/BattleRules.h"

#include <gtest/gtest.h>

namespace belmivo {
namespace {

TEST(BattleRules, AnElementIsResistedByItselfAndDoubledAgainstItsOpposite) {
    const struct {
        int element, target;
        // With 30 points against a resistance of 12, equal elements give 30 - 12 = 18. Elements
        // whose numbers add up to 5 give 60, and other pairs the plain 30; the resistance plays no
        // part in either.
        float expected;
    } cases[] = {{1, 1, 18}, {0, 0, 18}, {1, 4, 60}, {4, 1, 60}, {2, 3, 60}, {0, 5, 60}, {1, 2, 30}, {4, 0, 30}};
    for (const auto& [element, target, expected] : cases)
        EXPECT_EQ(elementDamage(30, element, target, 12), expected) << element << " against " << target;
}

TEST(BattleRules, NeitherPartOfABlowTakesFromTheOther) {
    EXPECT_EQ(blowDamage(100, 30, 20), 90);
    // 10 - 30 stops at 0 before the 20 is added; likewise a negative second part counts as 0 in
    // the next line.
    EXPECT_EQ(blowDamage(10, 30, 20), 20);
    EXPECT_EQ(blowDamage(100, 30, -20), 70);
}

TEST(BattleRules, StarsComeAtExactlyEightyAndNinetyPercent) {
    const struct {
        // With nothing produced, no kills give one star, but a single kill gives three.
        int killed, produced, stars;
    } cases[] = {{9, 10, 3}, {899, 1000, 2}, {8, 10, 2}, {799, 1000, 1}, {12, 10, 3}, {0, 0, 1}, {1, 0, 3}};
    for (const auto& [killed, produced, stars] : cases)
        EXPECT_EQ(starsFor(killed, produced), stars) << killed << " of " << produced;
}

TEST(BattleRules, TheRevivePriceStopsGrowingAtTheSixth) {
    EXPECT_EQ(revivePrice(4), 500);
    // The argument counts the revives already used, so 5 stands for the sixth.
    EXPECT_EQ(revivePrice(5), 1000);
    EXPECT_EQ(revivePrice(40), 1000);
}

} // namespace
} // namespace belmivo
