/*
 * Turns shots into moving bullets that belong to the enemy layer. arm must run first: it fetches
 * the layer and works out the damage that place stamps on each bullet. fire builds on place and
 * then sends the bullet along its heading or, through preciseShoot, at the fighter.
 */
#include "game/enemies/Shooter.h"

#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/enemies/EnemyTable.h"
#include "game/player/HeroPlane.h"

namespace belmivo {

Vec2 Shooter::getRotatePosition(Vec2 point, Vec2 centre, float radians) {
    return Transform::from(centre, -toDegrees(radians)).apply(point - centre);
}

void Shooter::preciseShoot(EnemyBullet* bullet, float speed) {
    const float direction = (HeroPlane::getInstance().getPosition() - bullet->getPosition()).degrees();
    // A picture with rotation 0 points down: direction -90 gives 90 - 90 = 0, and direction 0, to
    // the right, gives -90.
    bullet->setRotation(-direction - 90);
    bullet->fly(Vec2::fromDegrees(direction) * speed);
}

void Shooter::arm(int enemyId, float strength) {
    const EnemyStats stats = readEnemyStats(enemyId);
    enemyLayer = EnemyLayer::getInstance();
    bulletAttribute = stats.attribute;
    bulletAttack = static_cast<int>(strength * stats.attack);
    // The fraction goes before the strength is applied: 7.9 at strength 1.5 gives 7 * 1.5 = 10.5,
    // stored as 10.
    bulletAttributeAttack = static_cast<int>(strength * std::trunc(stats.attributeAttack));
}

EnemyBullet* Shooter::place(std::string_view picture, Vec2 offset, float rotation) {
    EnemyBullet* bullet = enemyLayer->getEnemyBullet();
    bullet->setBullet(picture);
    bullet->setPosition(getParent()->getPosition() + offset);
    bullet->setRotation(rotation);
    bullet->setEnemyBulletData(bulletAttribute, bulletAttributeAttack, bulletAttack);
    enemyLayer->addBullet(bullet);
    return bullet;
}

EnemyBullet* Shooter::fire(std::string_view picture, float speed, const Shot& shot) {
    EnemyBullet* bullet = place(picture, shot.offset, shot.rotation);
    if (shot.aimed)
        preciseShoot(bullet, speed);
    else
        bullet->fly(shot.heading * speed);
    return bullet;
}

void Shooter::fire(std::string_view picture, float speed, std::initializer_list<Shot> shots) {
    for (const Shot& shot : shots)
        fire(picture, speed, shot);
}

} // namespace belmivo
