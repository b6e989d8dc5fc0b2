/*
 * Copies the fighter's damage into the style and puts it on each shot of a volley. createBullet
 * must come before initBulletData, which reads through heroPlane. fire scales only the element
 * attack, so 10 at factor 3 leaves as 30.
 */
#include "game/player/BulletStyle.h"

#include "game/player/HeroBulletLayer.h"
#include "game/player/HeroPlane.h"

namespace belmivo {

void BulletStyle::createBullet(HeroPlane* plane, HeroBulletLayer* layer) {
    heroPlane = plane;
    bulletLayer = layer;
}

void BulletStyle::initBulletData() {
    attribute = heroPlane->attribute;
    attack = heroPlane->attack;
    secondAttack = heroPlane->secondAttack;
    attributeAttack = heroPlane->attributeAttack;
}

void BulletStyle::fire(float speed, Volley volley, float attributeFactor) {
    forEachShot(volley, [&](const Shot& shot) {
        bulletLayer->fire(shot, heroPlane->getPosition(), speed,
                          {attribute, attributeAttack * attributeFactor, shot.secondAttack ? secondAttack : attack});
    });
}

} // namespace belmivo
