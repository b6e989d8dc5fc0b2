// The layer of everything that the player's side fires. It owns the main gun's style, the live shots and their pool.
#pragma once

#include "game/foundation/GameObjectPool.h"
#include "game/player/Bullet.h"

#include <vector>

namespace belmivo {

class BulletStyle;
class HeroPlane;
class TrackMissile;
struct Shot;

class HeroBulletLayer : public Layer {
public:
    void init(HeroPlane* plane);

    /// Starts the main gun at a level from 1 to 5.
    void shootBullet(int level);
    void stopShootBullet();
    /// Swaps in the normal style, or for 0 the light one. It keeps the worn fighter's intervals and starts silent.
    void changeBulletStyle(int normal);
    void changeBullet() {}
    void shootMissile(float seconds);

    Bullet* getBullet() { return bulletPool.get(); }
    /// Sends a pooled bullet on its way.
    Bullet* fire(const Shot& shot, Vec2 origin, float speed, const BulletData& damage);
    /// Puts a projectile on the screen and among the live ones.
    void launch(Bullet* bullet, Vec2 position, int effectId, const BulletData& damage);
    /// Takes a projectile off the screen, and pools it unless it is a missile.
    void removeBullet(Bullet* bullet);
    /// After a hit: the projectile stays on the screen for its explosion, but hits nothing more.
    void removeBulletFromData(Bullet* bullet);
    void recycleBullet(Bullet* bullet) { bulletPool.recycle(bullet); }

    /// In firing order.
    std::vector<Ptr<Bullet>> liveBullets;

private:
    void useStyleOf(int fighterId);

    HeroPlane* heroPlane = nullptr;
    BulletStyle* bulletStyle = nullptr;
    std::vector<Ptr<TrackMissile>> trackMissiles;
    GameObjectPool<Bullet> bulletPool;
    int armouredId = 0;
};

} // namespace belmivo
