// Where to fly next: towards what is worth shooting or collecting, by a way that nothing crosses.
#pragma once

#include "pilot/Eyes.h"

namespace playtest {

/// Units a tick: 1,200 a second.
inline constexpr float DragSpeed = 20;

struct Course {
    Vec2 destination;
    bool doomed = false; ///< even this, the best way, ends in a hit within moments
};

/// Where the fighter would like to be if nothing could hurt it.
Vec2 chooseGoal(const View& view, Vec2 fighter);

/// `previous` is the last destination, which is kept unless another is clearly better.
Course chooseCourse(const View& view, Vec2 fighter, Vec2 goal, Vec2 previous);

} // namespace playtest
