// The monkey's own chance, which leaves the game's alone.
#pragma once

#include "engine/core/Geometry.h"

#include <random>

namespace playtest {

// Draws straight from the generator by modulo: the standard fixes the output of mt19937, but not
// that of its distributions.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(generator_() % (high - low + 1)); }
    bool oneIn(int count) { return between(1, count) == 1; }
    // `choices` must not be empty, or the modulo in between() would be by zero.
    auto pick(const auto& choices) { return choices[between(0, std::size(choices) - 1)]; }
    engine::Vec2 within(const engine::Rect& box) {
        // Drawn ahead of the call, because the order in which arguments are evaluated is
        // unspecified and one seed must give one point.
        const float across = share();
        return engine::Vec2{box.x, box.y} + box.size().at(across, share());
    }

private:
    float share() { return static_cast<float>(between(0, 1000)) / 1000; }

    std::mt19937 generator_;
};

} // namespace playtest
