// The curves of progress, from 0 to 1, that actions and skeletons share.
#pragma once

#include <concepts>

namespace engine {

/// Draws back a little before it sets off.
template <std::floating_point T>
constexpr T backIn(T t) {
    constexpr auto Overshoot = static_cast<T>(1.70158);
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// Overshoots a little before it settles.
template <std::floating_point T>
constexpr T backOut(T t) {
    return 1 - backIn(1 - t);
}

} // namespace engine
