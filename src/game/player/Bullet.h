// The base of every projectile. Left as it is, it behaves as one of the fighter's shots.
#pragma once

#include "game/game.h"

namespace belmivo {

class HeroBulletLayer;

struct BulletData {
    int attribute = 0;
    float attributeAttack = 0;
    float attack = 0;
};

class Bullet : public Node {
public:
    /// Gives the bullet its picture. A kind that shows something else has an `init` of its own instead.
    void init();
    /// Moves one step, and leaves the hero bullet layer at the edge of the field.
    void update(float seconds) override;
    /// Explodes, once however often it is asked, and then returns to the pool.
    virtual void playBoomEffect(int targetId);

    /// Readies a new or pooled bullet for a shot. Its own scale, damage, effect and speed stay as they were.
    void setBullet(std::string_view picture);
    void setBulletAnchorPoint(Vec2 anchor) { body->setAnchor(anchor); }
    /// Units per tick.
    void setMoveSpeed(Vec2 speed) { moveSpeed = speed; }
    Vec2 getMoveSpeed() const { return moveSpeed; }
    void setBulletData(float attack, int attribute, float attributeAttack);
    BulletData getBulletData() const { return {attribute, attributeAttack, attack}; }
    void setBulletEffectId(int id) { effectId = id; }
    int getBulletEffectId() const { return effectId; }
    Sprite* getBody() const { return body; }
    bool isMissile() const { return missile; }

    /// In the parent's space. The node's scale shifts the box without resizing it.
    Rect getBulletRect() const { return {getPosition() - hitSize.at(getScaleX() / 2, getScaleY() / 2), hitSize}; }
    Action getBulletBoomEffect() const;
    Action getMissileBoomEffect() const;

    Size hitSize;

protected:
    /// Higher effect ids are missile explosions: this plus the missile's model.
    static constexpr int MissileEffectBase = 20;

    /// Stops the flight. False when the bullet is exploding already.
    bool beginExplosion();
    HeroBulletLayer& heroLayer() const;
    /// The frames of a missile kind's explosion.
    static int missileBoomFrames(int model);

    int attribute = 0;
    float attributeAttack = 0;
    float attack = 0;
    Vec2 moveSpeed;
    Sprite* body = nullptr;
    int effectId = 0;
    bool missile = false;

private:
    bool exploding = false;
};

} // namespace belmivo
