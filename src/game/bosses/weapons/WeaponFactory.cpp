/*
 * Turns a weapon type number into a newly created weapon part. A table holds one maker function
 * per type, all of the same signature, so createWeapon can pick one by its distance from the first
 * type and call it. A new type needs its maker at the matching place in the table.
 */
#include "game/bosses/weapons/BossBulletEmitBigLight.h"
#include "game/bosses/weapons/EffectWeapons.h"
#include "game/bosses/weapons/LaserWeapons.h"
#include "game/bosses/weapons/MissileWeapons.h"
#include "game/bosses/weapons/PatternWeapons.h"

namespace belmivo {

namespace {

template <class Kind>
Ptr<BossBulletEmit> make() {
    return create<Kind>();
}

/// In the order of WeaponType.
constexpr std::array Makers{
    make<BossBulletEmit>,
    make<BossBulletEmitS>,
    make<BossBulletEmitLaser>,
    make<BossBulletEmitS2>,
    make<BossBulletEmit2>,
    make<BossBulletEmitBomb>,
    make<BossBulletEmitLaser2>,
    make<BossBulletEmitRandom>,
    make<BossBulletEmitLock>,
    make<BossBulletEmitRandomS>,
    make<BossBulletEmitLighting>,
    make<BossBulletShockWave>,
    make<BossBulletEmitMeteorShower>,
    make<BossBulletEmitLockIce>,
    make<BossBulletEmitLockLaser>,
    make<BossBulletEmitStrafe>,
    make<BossBulletEmitBigLight>,
    make<BossBulletEmitEgg>,
    make<BossBulletEmitMissile>,
    make<BossBulletEmitWarningMissile>,
    make<BossBulletEmitRotateMissile>,
    make<BossBulletEmitSingleLight>,
    make<BossBulletEmitRotateStrafer>,
    make<BossBulletEmitLightKnife>,
    make<BossBulletEmitChangeMissile>,
    make<BossBulletEmitAutoPlane>,
    make<BossBulletEmitDamage>,
    make<BossBulletEmitCircle>,
    make<BossBulletEmitCircleBullet>,
    make<BossBulletEmitMultipleBullet>,
};
// Stops the build when a type is added without its maker. It compares only the count, 30 here, so
// two makers in the wrong order still compile and give the wrong weapon.
static_assert(Makers.size() == FanWeapon);

} // namespace

Ptr<BossBulletEmit> createWeapon(int type) {
    // Both ends are tested before the index is formed. Any other number gives null, which the
    // caller has to expect.
    return type >= PlainWeapon && type <= FanWeapon ? Makers[type - PlainWeapon]() : nullptr;
}

} // namespace belmivo
