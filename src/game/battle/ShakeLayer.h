// A layer that jitters its own position for two thirds of a second, first 5 s after it is set up.
#pragma once

#include "game/game.h"

namespace belmivo {

class ShakeLayer : public Layer {
public:
    void init();
    /// Starts the shake again.
    void shakeScreen();

private:
    void updateShakeScreen(float seconds);

    Vec2 offset;
    float clock = 0; ///< seconds since the last jitter; -1 when a shake has just started
    int steps = 0;
    bool active = false;
};

} // namespace belmivo
