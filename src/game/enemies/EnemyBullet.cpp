/*
 * Moves enemy bullets, either straight through the per-frame update or along a special path that
 * mostly ends in straight flight. Orbits and curves run as scheduled methods, while drops and
 * glides run as actions that call fly when they finish. A bullet that leaves the field, bursts or
 * outlives its standing time goes back through the enemy layer, so the layer's instance must exist
 * while bullets do.
 */
#include "game/enemies/EnemyBullet.h"

#include "game/enemies/EnemyLayer.h"

namespace belmivo {
namespace {

/// Reaches well above any screen, so that bullets fired by planes still coming in survive.
constexpr Rect Field{0, 0, DesignWidth, 1780};
constexpr float OrbitSeconds = 2;
constexpr float FallSpeed = littleBossBulletSpeed[1];
constexpr float FlingSpeed = littleBossBulletSpeed[2];

Action dropBeforeDiffuse() {
    return moveBy(0.5f, {0, -260});
}

} // namespace

void EnemyBullet::setEnemyBulletData(int element, int elementAttack, int normalAttack) {
    setBulletData(static_cast<float>(normalAttack), element, static_cast<float>(elementAttack));
}

void EnemyBullet::fly(Vec2 velocity) {
    setMoveSpeed(velocity);
    scheduleUpdate();
}

void EnemyBullet::update(float) {
    moveWithinField(moveSpeed);
}

void EnemyBullet::moveWithinField(Vec2 step) {
    setPosition(getPosition() + step);
    if (!Field.contains(getPosition()))
        remove();
}

void EnemyBullet::remove() {
    EnemyLayer::getInstance()->removeBullet(this);
}

void EnemyBullet::rotateBullet(Vec2 centre, int radius, float step) {
    orbitCentre = centre;
    orbitRadius = radius;
    orbitTime = 0;
    orbitStep = step;
    schedule(&EnemyBullet::bulletRotateByPos, 1.0f / 60);
}

void EnemyBullet::bulletRotateByPos(float seconds) {
    // The angle is read afresh from the present position and moved on by one step, and the
    // distance is forced to the radius. A bullet placed off the circle therefore snaps onto it at
    // the first tick.
    const Vec2 outward = Vec2::fromDegrees((getPosition() - orbitCentre).degrees() + toDegrees(orbitStep));
    setPosition(orbitCentre + outward * static_cast<float>(orbitRadius));
    orbitTime += seconds;
    if (orbitTime >= OrbitSeconds) {
        // The orbit must stop before fly starts, or both would set the position each tick.
        unschedule(&EnemyBullet::bulletRotateByPos);
        fly(outward * FlingSpeed);
    }
}

void EnemyBullet::bulletCurveMove(float turn) {
    curveTurn = turn;
    schedule(&EnemyBullet::curveMoveBullet);
}

void EnemyBullet::curveMoveBullet() {
    setRotation(getRotation() - toDegrees(curveTurn));
    // Rotation 0 points straight down, at -90 degrees. After turning to -30 the bullet heads for
    // -60, down and to the right.
    moveWithinField(Vec2::fromDegrees(-90 - getRotation()) * FallSpeed);
}

void EnemyBullet::bulletDiffuseMove(std::string_view picture, int count) {
    diffuseFrame = picture;
    diffuseCount = count;
    run(dropBeforeDiffuse(), [this] { diffuseBullet(); });
}

void EnemyBullet::diffuseBullet() {
    EnemyLayer* layer = EnemyLayer::getInstance();
    for (int i = 0; i < diffuseCount; ++i) {
        EnemyBullet* piece = layer->getEnemyBullet();
        piece->setBullet(diffuseFrame);
        piece->setPosition(getPosition());
        piece->setEnemyBulletData(attribute, getEnemyBulletAttrAtk(), static_cast<int>(attack));
        layer->addBullet(piece);
        // Pieces are spaced evenly from the right: eight of them lie 45 degrees apart. The float
        // 360 keeps the division from being cut to whole degrees.
        piece->fly(Vec2::fromDegrees(360.0f * i / diffuseCount) * FlingSpeed);
    }
    // Comes after the loop, since each piece copies this bullet's position and damage.
    remove();
}

void EnemyBullet::bulletMoveBeforeDiffuse() {
    // The direction is read when the drop ends, so setDiffuseRotate may still be called after
    // this.
    run(dropBeforeDiffuse(), [this] { fly(Vec2::fromDegrees(diffuseRotate) * FlingSpeed); });
}

void EnemyBullet::setBulletIsLaser(bool, float seconds) {
    run(wait(seconds), [this] { remove(); });
}

void EnemyBullet::missileBulletMove(Vec2 offset, float seconds) {
    run(moveBy(seconds, offset), [this] { fly({0, -FallSpeed}); });
}

void EnemyBullet::missileBulletMove(Vec2 offset1, float seconds1, Vec2 offset2, float seconds2) {
    run(moveBy(seconds1, offset1), moveBy(seconds2, offset2), [this] { fly({0, -FallSpeed}); });
}

} // namespace belmivo
