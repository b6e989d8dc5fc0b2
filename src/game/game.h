// What all game code sees: the engine's core, and the play field.
#pragma once

#include "engine/engine.h"

namespace belmivo {

using namespace engine;

inline constexpr float DesignWidth = 720;
inline constexpr float DesignHeight = 1280;

/// How far right a column of the design width must move to be centred on the screen.
inline float columnOffset() {
    return (visibleSize().width - DesignWidth) * 0.5f;
}

} // namespace belmivo
