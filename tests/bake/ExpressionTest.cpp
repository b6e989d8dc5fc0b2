/*
 * Checks the expressions in double braces that a Scope fills into text, with a table of inputs and
 * results, and a list of malformed inputs that must throw.
 */
#include "core/Error.h"
#include "svg/Scope.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// A later entry may use an earlier one, so below is -3.
const Scope scope = Scope().with("k=3; below=-k; tint=#ff2d7a; paint=url(#dark-steel)");

TEST(Expressions, FillPlaceholders) {
    // Several cases fix the grammar: powers bind before the sign and group from the right, so 2 ^
    // 3 ^ 2 is 2 ^ 9 = 512, and -1 % 3 is 2. A minus before a negative value, as in M0-{{below}},
    // becomes a space.
    const std::pair<const char*, const char*> cases[] = {
        {"{{1 + 2 * k}} {{(1 + 2) * k}} {{8 - 2 - 1}}", "7 9 5"},
        {"{{-2 ^ 2}} {{2 ^ 3 ^ 2}} {{-1 % 3}} {{1 / 3}}", "-4 512 2 0.333333"},
        {"{{sin(30)}} {{cos(270)}} {{clamp(k, 0, 2)}} {{mix(10, 20, .25)}}", "0.5 0 2 12.5"},
        {"{{k <= 2 ? 1 : k < 4 && !0 ? 2 : 3}} {{k != 3}} {{tint == #ff2d7a}}", "2 0 1"},
        {"{{pick(k, red, gold)}} {{mix(#000, #ff0080, .5)}} {{paint}}", "gold #800040 url(#dark-steel)"},
        {"{{rand(k, 1) == rand(3, 1)}} {{rand(1, 2) == rand(2, 1)}}", "1 0"},
        {"M0-{{below}}", "M0 3"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(scope.fill(text), filled) << text;
}

TEST(Expressions, RejectMistakes) {
    for (const char* text : {"{{j}}", "{{j + 1}}", "{{1 +}}", "{{(1}}", "{{1 2}}", "{{sin(1, 2)}}", "{{1 / 0}}", "{{k"})
        EXPECT_THROW(scope.fill(text), Error) << text;
}

} // namespace
} // namespace bake
