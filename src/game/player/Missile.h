// The fighter's missiles: one skeleton in five skins. They hit like bullets, but are never pooled.
#pragma once

#include "game/player/Bullet.h"

namespace engine {
class Skeleton;
}

namespace belmivo {

class Enemy;

/// What the two kinds share.
class MissileBase : public Bullet {
public:
    enum Id { TrackId = 3001, FireId, IceId, LightId, DarkId };
    /// How far a missile looks for a target.
    static constexpr float Reach = 700;

    /// The explosion of a kind. The homing missile borrows the fireball's.
    static int effectIdOf(int id);

protected:
    void assemble(int model);
    void explode(std::string_view firstPicture, Action animation);

private:
    Skeleton* skeleton = nullptr;
};

/// Flies straight.
class Missile : public MissileBase {
public:
    void init(int missileId);
    void playBoomEffect(int targetId) override;

    /// Units per tick.
    void fly(Vec2 speed);
    /// Drops away by the offset, then climbs.
    void moveMisssile(Vec2 offset);
    void preciseShoot(Vec2 target);
    Action getMissileEffect() const;

private:
    int id = 0;
};

/// Turns towards the first living enemy that any homing missile has tagged.
class TrackMissile : public MissileBase {
public:
    static constexpr int TargetTag = 10000;

    void init(std::string_view picture);
    void update(float seconds) override;
    void playBoomEffect(int targetId) override;

    void setTrackEnemy();
    static Enemy* searchEnemy();
};

} // namespace belmivo
