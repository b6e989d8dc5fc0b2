/*
 * Runs the fighter's main gun and tracks its shots. init picks the style for the worn armour,
 * shootBullet turns a level into an interval, and the style's timers call fire, which readies a
 * pooled bullet and passes it to launch. The shot then counts as live until removeBulletFromData
 * takes it off the list; removeBullet also returns it to the pool.
 */
#include "game/player/HeroBulletLayer.h"

#include "game/foundation/UserDataManager.h"
#include "game/player/BulletStyles.h"
#include "game/player/FireTables.h"
#include "game/player/HeroPlane.h"
#include "game/player/Missile.h"

namespace belmivo {

void HeroBulletLayer::init(HeroPlane* plane) {
    heroPlane = plane;
    armouredId = userDataManager().getCurArmouredId();
    useStyleOf(armouredId);
}

void HeroBulletLayer::useStyleOf(int fighterId) {
    if (bulletStyle)
        bulletStyle->removeFromParent();
    const Ptr<BulletStyle> style = makeBulletStyle(fighterId);
    // Has to set the fighter before initBulletData copies its damage, so the fighter's stats must
    // be ready by now.
    style->createBullet(heroPlane, this);
    style->initBulletData();
    addChild(style);
    bulletStyle = style;
}

void HeroBulletLayer::changeBulletStyle(int normal) {
    useStyleOf(normal ? HeroPlane::NormalId : HeroPlane::LightId);
}

void HeroBulletLayer::shootBullet(int level) {
    if (armouredId < HeroPlane::NormalId || armouredId > HeroPlane::DarkId)
        return;
    const FireTable& table = fireTables[armouredId - HeroPlane::NormalId];
    // The style falls silent at a level that does not exist, whatever the interval.
    const float interval = table[std::clamp(level, 1, HeroPlane::RampageLevel) - 1];
    // A shieldRate of 0.2 slows the gun: level 3 of the fire fighter goes from 0.20 to 0.24
    // seconds.
    bulletStyle->shootBullet(level, interval * (1 + heroPlane->shieldRate));
}

void HeroBulletLayer::stopShootBullet() {
    bulletStyle->stopShootBullet();
}

void HeroBulletLayer::shootMissile(float) {
    auto* missile = add<TrackMissile>({.at = heroPlane->getPosition() + Vec2{50, 50}}, "bullet/missile_1.png");
    missile->setBulletEffectId(1);
    trackMissiles.push_back(missile);
}

Bullet* HeroBulletLayer::fire(const Shot& shot, Vec2 origin, float speed, const BulletData& damage) {
    Bullet* bullet = getBullet();
    bullet->setBullet(shot.picture);
    bullet->setRotation(shot.rotation);
    // A pooled bullet still carries the speed, effect and damage of its last flight, so each shot
    // sets them anew.
    bullet->setMoveSpeed(shot.course * speed);
    launch(bullet, origin + shot.offset, shot.effectId, damage);
    bullet->scheduleUpdate();
    return bullet;
}

void HeroBulletLayer::launch(Bullet* bullet, Vec2 position, int effectId, const BulletData& damage) {
    bullet->setBulletEffectId(effectId);
    bullet->setBulletData(damage.attack, damage.attribute, damage.attributeAttack);
    addChild(bullet, {.at = position});
    liveBullets.push_back(bullet);
}

void HeroBulletLayer::removeBullet(Bullet* bullet) {
    if (!bullet)
        return;
    removeBulletFromData(bullet);
    bullet->removeFromParent();
    // The pool hands out plain bullets, so a missile must not enter it.
    if (!bullet->isMissile())
        recycleBullet(bullet);
}

void HeroBulletLayer::removeBulletFromData(Bullet* bullet) {
    // Finds nothing when a hit took the shot off the list earlier, so removeBullet can still
    // follow after the explosion.
    std::erase(liveBullets, bullet);
}

} // namespace belmivo
