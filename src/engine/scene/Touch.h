// The finger, and the listeners through which nodes hear it.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Locations are on the screen, in design units.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Listeners are asked from the topmost drawn node to the lowest, visible or not.
struct TouchListener {
    /// Whether to take this touch, and so hear the rest of it. Left out, every touch is taken.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A touch that it takes is kept from all listeners below.
    bool swallows = false;
};

} // namespace engine
