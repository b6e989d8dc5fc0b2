/*
 * Builds the fighter's missiles, steers them and blows them up. Both kinds get their skeleton from
 * assemble() and end in explode(), which plays a picture animation and then removes the missile. A
 * Missile is aimed once and keeps its speed, while a TrackMissile corrects its heading on each
 * update. Tracking missiles share their target through a tag on the enemy, so one missile's mark
 * guides the others too.
 */
#include "game/player/Missile.h"

#include "engine/skeleton/Skeleton.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLayer.h"
#include "game/foundation/Equipment.h"
#include "game/foundation/GameUIHelp.h"
#include "game/player/Arsenal.h"
#include "game/player/HeroBulletLayer.h"

namespace belmivo {

namespace {

/// By model - 1.
constexpr Size HitSizes[]{{17, 52}, {22, 58}, {24, 62}, {23, 70}, {26, 75}};
constexpr float Speed = 10;
constexpr float TurnPerTick = 2;
constexpr Rect HomingField{0, 0, DesignWidth, 1780};

} // namespace

int MissileBase::effectIdOf(int id) {
    return id == TrackId ? arsenal::fireball.effectId : MissileEffectBase + equipmentModel(id);
}

void MissileBase::assemble(int model) {
    missile = true;
    skeleton = add<Skeleton>({}, "spine/missile.json", "spine/missile.atlas");
    skeleton->setSkin(numbered("missile_%d", model));
    skeleton->loop("weiyan");
}

void MissileBase::explode(std::string_view firstPicture, Action animation) {
    // Nothing is shown or removed unless beginExplosion() lets the explosion start.
    if (!beginExplosion())
        return;
    skeleton->setVisible(false);
    body = add<Sprite>({.scale = 2}, firstPicture);
    body->run(std::move(animation), [this] { removeFromParent(); });
}

void Missile::init(int missileId) {
    id = missileId;
    assemble(equipmentModel(id));
    // The table is indexed by distance from TrackId; an id outside the range keeps the hit size it
    // had.
    if (id >= FireId && id <= DarkId)
        hitSize = HitSizes[id - TrackId];
}

void Missile::fly(Vec2 speed) {
    setMoveSpeed(speed);
    scheduleUpdate();
}

// Spreads for 0.3 seconds and hangs for 0.2 before flying straight up at 20.
void Missile::moveMisssile(Vec2 offset) {
    run(moveBy(0.3f, offset), wait(0.2f), [this] { fly({0, 20}); });
}

void Missile::preciseShoot(Vec2 target) {
    const float bearing = (target - getPosition()).degrees();
    // Bearings run anticlockwise from the right and rotations clockwise from upright. A target
    // straight above has bearing 90 and needs rotation 0; one to the right has bearing 0 and needs
    // 90.
    setRotation(90 - bearing);
    fly(Vec2::fromDegrees(bearing) * Speed);
}

void Missile::playBoomEffect(int) {
    explode(numbered("missile_effect/missile_%d_effect_1.png", equipmentModel(id)), getMissileBoomEffect());
}

Action Missile::getMissileEffect() const {
    const int model = equipmentModel(id);
    return effectAnimation(fmt::format("missile/missile_{}_effect_%d.png", model), 1, missileBoomFrames(model));
}

void TrackMissile::init(std::string_view) {
    assemble(equipmentModel(TrackId));
    hitSize = HitSizes[0];
    setTrackEnemy();
    scheduleUpdate();
}

// Marks the first living enemy in reach. No pointer is kept: searchEnemy() finds the mark afresh
// each tick, so a target that dies or leaves the list is simply no longer found.
void TrackMissile::setTrackEnemy() {
    for (Enemy* enemy : EnemyLayer::getInstance()->liveEnemies) {
        if (!enemy->isDead && getPosition().distance(enemy->getPosition()) <= Reach) {
            enemy->setTag(TargetTag);
            return;
        }
    }
}

Enemy* TrackMissile::searchEnemy() {
    for (Enemy* enemy : EnemyLayer::getInstance()->liveEnemies)
        if (enemy->getTag() == TargetTag && !enemy->isDead)
            return enemy;
    return nullptr;
}

void TrackMissile::update(float) {
    float heading = 90 - getRotation();
    if (const Enemy* target = searchEnemy()) {
        // The angles are not brought into one turn, so a target behind on the left is reached by way of the right.
        const float error = (target->getPosition() - getPosition()).degrees() - heading;
        // Errors under one step are left alone, or the nose would swing to and fro across the
        // target. A steady error of 50 degrees takes 24 or 25 ticks to work off.
        if (std::abs(error) >= TurnPerTick) {
            heading += std::copysign(TurnPerTick, error);
            setRotation(90 - heading);
        }
    } else {
        // A mark set here is used from the next tick; until then the missile flies on as it
        // points.
        setTrackEnemy();
    }
    setPosition(getPosition() + Vec2::fromDegrees(heading) * Speed);
    // Kept as the last step, since the missile should not be touched after it has been handed over
    // for removal.
    if (!HomingField.contains(getPosition()))
        heroLayer().removeBullet(this);
}

void TrackMissile::playBoomEffect(int) {
    explode("bullet_boom/bullet_boom_6_1.png", getBulletBoomEffect());
}

} // namespace belmivo
