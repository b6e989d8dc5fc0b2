// A weapon part of a boss: it charges, fires a volley of its record's bullets and pauses, and can be shot off.
#pragma once

#include "game/bosses/BossRules.h"

namespace belmivo {

class BossBullet;
struct bullet_;
struct bullet_attribute;

/// Where the last bullet that was spent on the fighter hit it. Valid right after `hitHero` has said so.
extern Vec2 bossBulletPos;

/// Where one bullet or beam hurts, in the battle's space.
struct Hazard {
    BossBullet* bullet = nullptr;
    Rect box;          ///< of a slanted beam, only the point from which it shines
    Vec2 ray{};        ///< the direction of a slanted beam; zero for everything else
    bool armed = true; ///< false while only its warning shows

    bool meets(const Rect& rect) const;
};

/// By itself it is the weapon of type 1; the other kinds override its hooks.
class BossBulletEmit : public Node {
public:
    enum Hit { NoHit, BulletHit, LastingHit };

    void init() { registerEvent(); }
    void setEimitterData(const bullet_* data) { emitterData = data; }

    /// The boss triggers a part with these two.
    void getPower();
    void beginEmit();

    /// The part's own hit rectangle, in the battle's space.
    const Rect& getRect();
    void setHarm(float damage);

    /// Everything that the part has fired or announced, oldest first. Valid until the next call.
    const std::vector<Hazard>& getHazards();
    /// Tests the hazards against the fighter. A bullet that is not lasting is spent by its hit.
    Hit hitHero(const Rect& hero);

    /// Ends the attack that is under way, and removes its bullets.
    void eraseAllBullets();
    void stopAllBullets();
    bool hasBullet(const BossBullet* bullet) const;
    void eraseBullet(BossBullet* bullet);
    bool isLaser() const;
    virtual Vec2 getLaserDstPos() const { return {}; }

    const bullet_* emitterData = nullptr;
    std::vector<Ptr<BossBullet>> liveBullets; ///< in firing order
    Node* powerNode = nullptr;                ///< shows the charge, in the kinds that have one
    float hp = 0;                             ///< 0 is broken
    float per = 1;                            ///< factor on the boss's attack
    int perInt = 1;                           ///< the boss's element counts only when this is 1
    Node* target = nullptr;                   ///< the fighter
    int partNo = 0;                           ///< from 1, across both phases
    bool dead = false;

private:
    void registerEvent();
};

} // namespace belmivo
