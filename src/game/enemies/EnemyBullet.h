// A projectile of an enemy or mid-boss, with the special flights that a pattern can give it.
#pragma once

#include "game/player/Bullet.h"

#include <array>

namespace belmivo {

/// The three speeds of mid-boss bullets, in units per tick.
inline constexpr std::array<float, 3> littleBossBulletSpeed{5, 10, 15};

class EnemyBullet : public Bullet {
public:
    void setEnemyBulletData(int element, int elementAttack, int normalAttack);
    int getEnemyBulletAttribute() const { return attribute; }
    int getEnemyBulletAttrAtk() const { return static_cast<int>(attributeAttack); }

    /// Flies straight, by this much each tick, until it leaves the field.
    void fly(Vec2 velocity);
    void update(float seconds) override;

    /// Circles for two seconds, by `step` radians a tick, then flies outward.
    void rotateBullet(Vec2 centre, int radius, float step);
    /// Flies the way it points, turning counter-clockwise by `turn` radians a tick.
    void bulletCurveMove(float turn);
    /// Drops, then bursts into a ring.
    void bulletDiffuseMove(std::string_view picture, int count);
    void setDiffuseRotate(int degrees) { diffuseRotate = degrees; }
    /// Drops, then flies in the direction given to `setDiffuseRotate`.
    void bulletMoveBeforeDiffuse();
    /// Stands for this long, then goes.
    void setBulletIsLaser(bool laser, float seconds);
    /// Glides, then falls.
    void missileBulletMove(Vec2 offset, float seconds);
    void missileBulletMove(Vec2 offset1, float seconds1, Vec2 offset2, float seconds2);

private:
    void bulletRotateByPos(float seconds);
    void curveMoveBullet();
    void diffuseBullet();
    void moveWithinField(Vec2 step);
    void remove();

    Vec2 orbitCentre;
    int orbitRadius = 0;
    float orbitTime = 0;
    float orbitStep = 0;
    float curveTurn = 0;
    std::string diffuseFrame;
    int diffuseCount = 0;
    int diffuseRotate = 0;
};

} // namespace belmivo
