// Numbers and arithmetic that the bosses, their weapon parts and their bullets share.
#pragma once

#include "game/game.h"

#include <array>

namespace belmivo {

/// The factor on a boss's stats, by difficulty.
inline constexpr std::array bossHard{1, 2, 3};

/// The boss types that the shared code treats specially.
enum BossType { MedusaType = 3003, DragonType = 3005, PhoenixType = 3009, ShieldedType = 3012 };

/// What a boss reports to its health bars.
enum BarChange { SecondPhaseBegan = 1, BossDied = 2 };

/// The boss weapons' pi. Their patterns are laid out with it.
inline constexpr double RoughPi = 3.14;

/// The whole-numbered height this far under the top of the screen.
inline float belowTop(float distance) {
    return std::trunc(visibleSize().height - distance);
}

/// Where a height of the 1280-high design lies on this screen: bosses keep their distance from the top.
inline float fixHeight(int y) {
    return belowTop(DesignHeight - static_cast<float>(y));
}

/// Whether a weapon's record gives this time.
constexpr bool isSet(float seconds) {
    return seconds > 0.00001f;
}

/// The unit vector of a direction in degrees: 0 is right, -90 down.
inline Vec2 heading(float degrees) {
    const double radians = degrees * RoughPi / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// The direction in degrees from one point to another.
inline float bearing(Vec2 from, Vec2 to) {
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * -180 / RoughPi - 270);
}

} // namespace belmivo
