/*
 * Flies a bullet by a fixed step a tick and returns it to its HeroBulletLayer once it leaves the
 * field or its burst has played. setBullet undoes what a flight and a burst change, so it must
 * come before each new use.
 */
#include "game/player/Bullet.h"

#include "game/foundation/GameUIHelp.h"
#include "game/player/HeroBulletLayer.h"

namespace belmivo {

namespace {

constexpr float HitShare = 0.3f;
constexpr float TopBarHeight = 80;

} // namespace

void Bullet::init() {
    body = add<Sprite>({}, "bullet/hero_bullet_0.png");
}

void Bullet::setBullet(std::string_view picture) {
    setRotation(0);
    body->setScale(1);
    body->setPosition({});
    body->setPicture(picture);
    // Measured after the new picture is set: one of 40 by 100 gives a hit size of 12 by 30.
    hitSize = body->getContentSize() * HitShare;
    missile = false;
    exploding = false;
}

void Bullet::setBulletData(float newAttack, int newAttribute, float newAttributeAttack) {
    attack = newAttack;
    attribute = newAttribute;
    attributeAttack = newAttributeAttack;
}

void Bullet::update(float) {
    setPosition(getPosition() + moveSpeed);
    if (!Rect{0, 0, DesignWidth, visibleSize().height - TopBarHeight}.contains(getPosition()))
        heroLayer().removeBullet(this);
}

void Bullet::playBoomEffect(int) {
    // beginExplosion goes first, so that a missile is stopped too, though its burst is not played
    // here.
    if (!beginExplosion() || effectId >= MissileEffectBase)
        return;
    body->setPicture(numbered("bullet_boom/bullet_boom_%d_%d.png", effectId, 1));
    body->setScale(1.5f);
    body->setY(0.4f * body->getContentSize().height);
    body->run(getBulletBoomEffect(), [this] { heroLayer().removeBullet(this); });
}

Action Bullet::getBulletBoomEffect() const {
    // Only the braces are filled in here; the %d is left for the frame number.
    return effectAnimation(fmt::format("bullet_boom/bullet_boom_{}_%d.png", effectId), 1, 4);
}

Action Bullet::getMissileBoomEffect() const {
    const int model = effectId - MissileEffectBase;
    return effectAnimation(fmt::format("missile_effect/missile_{}_effect_%d.png", model), 1, missileBoomFrames(model));
}

int Bullet::missileBoomFrames(int model) {
    constexpr int frames[]{11, 7, 10, 14};
    return model >= 2 && model <= 5 ? frames[model - 2] : 0;
}

bool Bullet::beginExplosion() {
    unscheduleUpdate();
    stopAllActions();
    // True for the first call alone, so a second hit cannot start another burst.
    return !std::exchange(exploding, true);
}

HeroBulletLayer& Bullet::heroLayer() const {
    // The cast is unchecked: a bullet must be a direct child of a HeroBulletLayer.
    return static_cast<HeroBulletLayer&>(*getParent());
}

} // namespace belmivo
