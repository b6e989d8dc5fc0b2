// A weapon part of a boss: it charges, fires a volley of its record's bullets and pauses, and can be shot off.
#pragma once

#include "game/bosses/BossBullet.h"

namespace belmivo {

/// Where the last bullet that was spent on the fighter hit it. Valid right after `hitHero` has said so.
extern Vec2 bossBulletPos;

/// A weapon record's "type".
enum WeaponType {
    PlainWeapon = 1,
    RingWeapon,
    LaserWeapon,
    BurstWeapon,
    TwinWeapon,
    BombWeapon,
    TwinLaserWeapon,
    SprayWeapon,
    LockWeapon,
    SplitWeapon,
    LightningWeapon,
    ShockWaveWeapon,
    MeteorWeapon,
    LockIceWeapon,
    LockLaserWeapon,
    StrafeWeapon,
    BigLightWeapon,
    EggWeapon,
    MissileWeapon,
    WarningMissileWeapon,
    RotateMissileWeapon,
    SingleLightWeapon,
    RotateStraferWeapon,
    LightKnifeWeapon,
    ChangeMissileWeapon,
    AutoPlaneWeapon,
    TargetOnlyWeapon,
    CircleWeapon,
    CircleBulletWeapon,
    FanWeapon,
};

/// Where one bullet or beam hurts, in the battle's space.
struct Hazard {
    BossBullet* bullet = nullptr;
    Rect box;          ///< of a slanted beam, only the point from which it shines
    Vec2 ray{};        ///< the direction of a slanted beam; zero for everything else
    bool armed = true; ///< false while only its warning shows

    bool meets(const Rect& rect) const;

private:
    bool rotateLaserHitHero(const Rect& rect) const;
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
    virtual void eraseAllBullets();
    void stopAllBullets();
    bool hasBullet(const BossBullet* bullet) const;
    void eraseBullet(BossBullet* bullet);
    bool isLaser() const;
    virtual Vec2 getLaserDstPos() const { return {}; }

    const bullet_* emitterData = nullptr;
    std::vector<Ptr<BossBullet>> liveBullets; ///< in firing order
    Sprite* powerNode = nullptr;              ///< shows the charge, in the kinds that have one
    float hp = 0;                             ///< 0 is broken
    float per = 1;                            ///< factor on the boss's attack
    int perInt = 1;                           ///< the boss's element counts only when this is 1
    Node* target = nullptr;                   ///< the fighter
    int partNo = 0;                           ///< from 1, across both phases
    bool dead = false;

protected:
    static constexpr int FullPower = 100;
    static constexpr float SightSeconds = 0.3f;
    enum VolleyMoment { BeforeShot, VolleyEnd };

    void onEnter() override { createPower(); }
    virtual void emit(float seconds);
    virtual void clearBossBullet();
    /// When the pause after a volley ends.
    virtual void resumeAllBullets();
    virtual void bulletOver(BossBullet* bullet);
    virtual void createBullet();
    virtual void createPower() {}
    virtual void playFire() {}
    virtual void bulletAction(BossBullet* /*bullet*/) {}
    virtual void setPowerState(bool visible, VolleyMoment moment);
    virtual void playPower();
    virtual Hazard hazardOf(BossBullet& bullet) const;

    bool canFire() const { return power >= FullPower && hp > 0; }
    /// Counts a shot, and tells whether it has ended the volley.
    bool countShot();
    void resumeBullets();
    bool isRecord(std::initializer_list<int> ids) const { return std::ranges::count(ids, emitterData->id) > 0; }

    /// The record's entry for this shot; a volley of more shots than entries starts over.
    bullet_attribute currentShot() const;
    /// The record's "start_pos" in the battle's space.
    Vec2 muzzle() const { return getParent()->getPosition() + getPosition() + emitterData->start_pos; }
    Node* bossLayer() const { return getParent()->getParent(); }

    /// What to fire, where it differs from the record's picture as a sprite, flying from the muzzle.
    struct Shot {
        bullet_attribute record;
        std::string_view picture{};
        int kind = SpriteBullet;
        STATE state = Flying;
        std::optional<Vec2> at{};
        int z = 0;
        Node* holder = nullptr; ///< the boss layer unless given
    };
    BossBullet* fire(const Shot& shot);
    /// Bullets that fly outwards from evenly spaced points of a circle; the last heads right, plus `turn` degrees.
    struct Ring {
        int count;
        int speed;
        Vec2 centre;
        float radius = 0;
        std::string_view picture{};
        int turn = 0;
    };
    std::vector<BossBullet*> fireRing(const Ring& ring);
    /// A beam that hangs down from a point of the part.
    BossBullet* hangBeam(const bullet_attribute& record, Vec2 from, int z = 0, int kind = SpriteBullet);
    /// Where a beam of this width will hurt, in its holder's space.
    static Rect columnUnder(Vec2 top, float width);
    /// Applies the record's "info" action.
    void initBullet(BossBullet* bullet) const;
    /// A sight that closes on the fighter in SightSeconds.
    static void showSight(const Node& fighter, std::string_view picture);

    int power = 0;
    std::uint16_t shotCount = 0; ///< in this volley
    Sprite* fireNode = nullptr;  ///< the muzzle flash, in the kinds that have one

private:
    void registerEvent();
    void onEvent(BossBullet* offScreen) { eraseBullet(offScreen); }
    void powerFull();
    void emitWholeVolley();
    void removeBossBullet(BossBullet* bullet) const;
    void dieBomb();
    void specilaBomb(Vec2 point);

    Rect hitRect;
    std::vector<Hazard> hazards;
};

/// The record of a bullet that does nothing but fly.
bullet_attribute straight(Number auto degrees, int speed = 0) {
    return {.rotate = static_cast<float>(degrees), .speed = static_cast<std::int16_t>(speed)};
}

/// Null for a type that does not exist.
Ptr<BossBulletEmit> createWeapon(int type);

/// The frames `first` to `last` of an effect, such as "effect9/bomb".
Action effectFrames(std::string_view effect, int first, int last, int fps);

} // namespace belmivo
