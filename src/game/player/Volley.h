// The words in which the player's firing patterns are written: ammunition, shots and volleys.
#pragma once

#include "game/game.h"

#include <initializer_list>

namespace belmivo {

struct Shot {
    std::string_view picture;
    int effectId = 0;
    bool secondAttack = false; ///< hits with the fighter's second attack
    Vec2 offset;               ///< from the fighter
    float rotation = 0;
    Vec2 course{0, 1};   ///< the step of each tick, as a multiple of the volley's speed
    bool paired = false; ///< followed by its mirror image

    /// Turned, and flying on this course.
    constexpr Shot turned(float degrees, Vec2 newCourse = {0, 1}) const {
        Shot shot = *this;
        shot.rotation = degrees;
        shot.course = newCourse;
        return shot;
    }
    /// Climbs at the volley's speed and drifts by the main guns' own, slightly rounded, slope for the angle.
    constexpr Shot angled(float degrees) const {
        constexpr std::pair<float, float> slopes[]{{1, 0.0175f}, {2, 0.035f},   {2.5f, 0.044f}, {3, 0.0524f},
                                                   {5, 0.0875f}, {10, 0.1763f}, {15, 0.268f},   {20, 0.364f}};
        for (const auto& [angle, slope] : slopes)
            if (angle == degrees || angle == -degrees)
                return turned(degrees, {degrees < 0 ? -slope : slope, 1});
        return fanned(degrees);
    }
    /// Climbs at the volley's speed and drifts along its rotation.
    Shot fanned(float degrees) const { return turned(degrees, {std::tan(toRadians(degrees)), 1}); }
    /// Flies along its rotation at the volley's speed.
    Shot aimed(float degrees) const { return turned(degrees, Vec2::fromDegrees(90 - degrees)); }

    constexpr Shot mirrored() const {
        Shot shot = turned(-rotation, {-course.x, course.y});
        shot.offset.x = -offset.x;
        return shot;
    }
};

/// A kind of bullet. `shard(0, 80)` is one shot; `shard.pair(-25, 60)` is that shot and then its mirror image.
struct Ammo {
    std::string_view picture;
    int effectId = 0;
    bool secondAttack = false;

    constexpr Shot operator()(float dx, float dy) const { return {picture, effectId, secondAttack, {dx, dy}}; }
    constexpr Shot pair(float dx, float dy) const {
        Shot shot = (*this)(dx, dy);
        shot.paired = true;
        return shot;
    }
};

using Volley = std::initializer_list<Shot>;

void forEachShot(Volley volley, auto&& fire) {
    for (const Shot& shot : volley) {
        fire(shot);
        if (shot.paired)
            fire(shot.mirrored());
    }
}

/// Returns the counter and moves it on; after `last` it starts again from 0.
constexpr int stepCycle(int& counter, int last) {
    const int step = counter;
    counter = step < last ? step + 1 : 0;
    return step;
}

} // namespace belmivo
