// The base of the drones that fly beside the fighter, as its children, and fire on timers of their own.
#pragma once

#include "game/game.h"

namespace belmivo {

class HeroBulletLayer;
struct Shot;

class Wingman : public Node {
public:
    enum Side { Left = 1, Right };
    enum Id { LaserId = 2001, FireId, IceId, LightId, DarkId };
    /// From the fighter.
    static constexpr float Distance = 150;

    /// The kind that an equipment id names, or null.
    static Ptr<Wingman> make(int id, HeroBulletLayer* layer, int side);

    /// What the wingman upgrade track multiplies all damage by.
    static float upgradeFactor();

    virtual void init(int id, HeroBulletLayer* layer, int side);
    /// Starts the kind's cycle from its beginning.
    virtual void shootBullet() {}
    void stopShootBullet() { unscheduleAll(); }
    virtual void initWingmanData();

    bool getLaserEnable() const { return laserOn; }
    /// In the battle layer's space, like the enemies.
    virtual Rect getLaserRect() const { return {}; }
    /// Ends the beam at the height of a point in the battle layer's space.
    virtual void setLaserLength(Vec2 /*end*/) {}
    virtual float getWingmanLaserNormalAttack() const { return normalAttack; }

protected:
    /// Fires the left wingman's shot, mirrored if this is the right one. Offsets are from the fighter.
    void fire(const Shot& leftShot, float speed, float elementAttack);
    /// The left wingman's angle, mirrored if this is the right one.
    float sided(float degrees) const { return side == Left ? degrees : -degrees; }

    Sprite* body = nullptr;
    HeroBulletLayer* bulletLayer = nullptr;
    int id = 0;
    int side = Left;
    int shotCounter = 0;
    bool laserOn = false;
    float normalAttack = 0;
    int element = 0;
    float secondAttack = 0;
    float thirdAttack = 0;
};

} // namespace belmivo
