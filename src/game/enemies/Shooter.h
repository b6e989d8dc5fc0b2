// What the shooters of ordinary enemies and of mid-bosses share: an unseen child of the enemy that turns a table of
// shots into bullets.
#pragma once

#include "game/game.h"

#include <initializer_list>

namespace belmivo {

class EnemyBullet;
class EnemyLayer;

class Shooter : public Node {
public:
    /// Turns the point about the centre, counter-clockwise.
    static Vec2 getRotatePosition(Vec2 point, Vec2 centre, float radians);
    /// Sends a bullet from where it is towards the fighter.
    static void preciseShoot(EnemyBullet* bullet, float speed);

protected:
    /// One bullet of a volley.
    struct Shot {
        Vec2 offset; ///< from the enemy
        float rotation = 0;
        Vec2 heading; ///< times the volley's speed
        bool aimed = false;
    };

    static constexpr Shot down(float dx, float dy, float rotation = 0) { return {{dx, dy}, rotation, {0, -1}}; }
    static constexpr Shot aimed(float dx, float dy) { return {{dx, dy}, 0, {}, true}; }
    /// Falls at the volley's speed, and drifts `slope` times as fast to the right.
    static constexpr Shot slant(float dx, float dy, float rotation, float slope) {
        return {{dx, dy}, rotation, {slope, -1}};
    }
    /// Flies the way its picture points.
    static Shot turned(float dx, float dy, float rotation) {
        return {{dx, dy}, rotation, Vec2::fromDegrees(-90 - rotation)};
    }
    /// Flies in a direction (0 right, -90 down) with its picture unturned.
    static Shot toward(float dx, float dy, float degrees) { return {{dx, dy}, 0, Vec2::fromDegrees(degrees)}; }

    /// Takes the bullets' damage from a row of the enemy table.
    void arm(int enemyId, float strength);

    /// A bullet on the field that does not move yet.
    EnemyBullet* place(std::string_view picture, Vec2 offset, float rotation = 0);
    EnemyBullet* fire(std::string_view picture, float speed, const Shot& shot);
    void fire(std::string_view picture, float speed, std::initializer_list<Shot> shots);

    EnemyLayer* enemyLayer = nullptr;
    int volleyCount = 0;

private:
    int bulletAttribute = 0;
    int bulletAttack = 0;
    int bulletAttributeAttack = 0;
};

} // namespace belmivo
