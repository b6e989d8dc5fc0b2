// A developer's bench for trying out shots and their effects. The game never shows it.
#pragma once

#include "game/game.h"

#include <array>

namespace belmivo {

class TestScene : public Scene {
public:
    void init();
    void testBulletBoom();
    void testRotate();
    void testSplash() {}
    void moveEnemy(const Touch&) {}
    /// The point turned anticlockwise about the centre.
    static Vec2 getRotatePosition(Vec2 point, Vec2 center, float radians);

    std::array<Sprite*, 12> ring{};
};

/// A diamond that falls while its update runs, and goes when it leaves the upper field.
class Ball : public Node {
public:
    void init();
    void update(float seconds) override;

    Vec2 step; ///< units a tick
};

} // namespace belmivo
