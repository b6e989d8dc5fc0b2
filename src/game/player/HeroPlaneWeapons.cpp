// The fighter's other weapons: the laser, the missiles, the wingmen and their light skill.
#include "game/player/HeroPlane.h"

#include "engine/skeleton/Skeleton.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/foundation/foundation.h"
#include "game/player/Arsenal.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/Missile.h"
#include "game/player/Wingman.h"

namespace belmivo {

namespace {

constexpr Size LaserWindow{200, 1280};
constexpr float LaserBottom = -600;
constexpr float LaserSegmentLength = 495;
constexpr float LightSkillReach = 300;

} // namespace

// Only the dark armour has a laser. For the others laserClip stays null, which is what
// shootHeroLaser() and setHeroLaserLength() test before touching any part of it.
void HeroPlane::addHeroPlaneLaser() {
    if (armouredId != DarkId)
        return;
    addHeroLaserClippingNode();
    // The segments are stacked upwards from -600, each starting where the last one ends: -600,
    // -105, 390 and so on.
    float y = LaserBottom;
    for (Sprite*& segment : laserSegments) {
        segment = laserClip->add<Sprite>({.at = {LaserWindow.width / 2, y}, .z = -1, .anchor = {0.5f, 0}},
                                         arsenal::beamPicture);
        y += LaserSegmentLength;
    }
    laserSize = {100, visibleSize().height};
    laserHead = add<Sprite>({.at = {0, laserSize.height}, .visible = false}, "bullet/hero_laser_head_0.png");
}

// The beam shows only inside the stencil's rectangle. Its segments can therefore keep scrolling
// unchanged while setHeroLaserLength() cuts the beam by redrawing that rectangle.
void HeroPlane::addHeroLaserClippingNode() {
    laserClip = add<ClippingNode>({.z = -1, .anchor = {0.5f, 0}, .visible = false});
    laserClip->setContentSize(LaserWindow);
    laserClip->setStencil(laserStencil = create<DrawNode>());
    laserStencil->drawRect({{}, LaserWindow});
}

void HeroPlane::shootHeroLaser() {
    if (!laserClip)
        return;
    // This also stops the head's earlier actions, so a repeated call does not pile up animations.
    setLaserOn(true);
    laserHead->run(forever(GameUIHelp::getAnimation("bullet/hero_laser_head_%d.png", 7)));
    schedule(&HeroPlane::moveHeroLaser, TickSeconds);
}

void HeroPlane::stopShootHeroLaser() {
    // The flag is raised by shootHeroLaser() after its check of laserClip, so this test covers a
    // fighter without a laser too.
    if (!laserOn)
        return;
    setLaserOn(false);
    laserHead->setY(2000);
    unschedule(&HeroPlane::moveHeroLaser);
}

void HeroPlane::setLaserOn(bool on) {
    laserOn = on;
    laserClip->setVisible(on);
    laserHead->setVisible(on);
    laserHead->stopAllActions();
}

void HeroPlane::moveHeroLaser() {
    // The segments go round end to end: none lies on another, and they reach the top of the tallest screen.
    const float loop = LaserSegmentLength * static_cast<float>(laserSegments.size());
    for (Sprite* segment : laserSegments) {
        const float y = segment->getY() + 20;
        // Moves back by the whole loop instead of to a fixed start, which keeps the overshoot: a
        // segment 15 past the end lands at -585, and the spacing holds.
        segment->setY(y >= LaserBottom + loop ? y - loop : y);
    }
}

// Takes the height at which the beam ends, in the same coordinates as the fighter's position. With
// the end at 900 and the fighter at 200 the beam is 700 long. The old rectangle must be cleared
// first, or a shortened beam would still show at its former length.
void HeroPlane::setHeroLaserLength(int y) {
    if (!laserClip)
        return;
    const float length = static_cast<float>(y) - getY();
    laserStencil->clear();
    laserStencil->drawRect({0, 0, LaserWindow.width, length});
    laserHead->setY(length);
}

// Each kind has its own launcher and interval in seconds. An id that matches no case schedules
// nothing, so the fighter simply has no missiles.
void HeroPlane::shootMissile() {
    switch (missileId) {
    case Missile::TrackId:
        return schedule(&HeroPlane::shootNoattributeMissile, 3.0f);
    case Missile::FireId:
        return schedule(&HeroPlane::shootFireMissile, 3.0f);
    case Missile::IceId:
        return schedule(&HeroPlane::shootIceMissile, 3.0f);
    case Missile::LightId:
        return schedule(&HeroPlane::shootLightMissile, 1.0f);
    case Missile::DarkId:
        return schedule(&HeroPlane::shootDarkMissile, 2.0f);
    }
}

// Launches from 50 above the fighter's position, shifted sideways by dx, and passes on the
// missile's own attribute and attack values.
void HeroPlane::launchMissile(Bullet* missile, float dx) {
    bulletLayer->launch(missile, getPosition() + Vec2{dx, 50}, Missile::effectIdOf(missileId),
                        {missileAttribute, missileAttributeAttack, missileAttack});
}

void HeroPlane::shootNoattributeMissile() {
    for (const float dx : {-50.0f, 50.0f})
        launchMissile(create<TrackMissile>("bullet/missile_1.png"), dx);
}

void HeroPlane::shootFireMissile() {
    for (const float dx : {-50.0f, 50.0f}) {
        const auto missile = create<Missile>(Missile::FireId);
        // Launched before aiming, because both the search and the bearing start from the missile's
        // position. Each of the two picks its own target; with none in reach it flies straight up.
        launchMissile(missile, dx);
        if (const Enemy* target = searchEnemy(missile->getPosition()))
            missile->preciseShoot(target->getPosition());
        else
            missile->fly({0, 10});
    }
}

void HeroPlane::shootIceMissile() {
    shootSalvo(Missile::IceId);
}

void HeroPlane::shootLightMissile() {
    for (const float side : {-1.0f, 1.0f}) {
        const auto missile = create<Missile>(Missile::LightId);
        launchMissile(missile, 0);
        missile->setRotation(side * 15);
        // The sideways part is 15 × tan 15° = 4.019, so the path agrees with the 15 degree tilt
        // set above.
        missile->fly({side * 4.019f, 15});
    }
}

void HeroPlane::shootDarkMissile() {
    shootSalvo(Missile::DarkId);
}

// Fans four missiles out below the fighter. Place -2 starts 20 to the left, moves 50 further and
// 50 down, and ends 70 to the left; place 1 ends 35 to the right. moveMisssile() then sends them
// upwards.
void HeroPlane::shootSalvo(int id) {
    for (const float place : {-1.0f, -2.0f, 1.0f, 2.0f}) {
        const auto missile = create<Missile>(id);
        launchMissile(missile, place * 10);
        missile->moveMisssile({place * 25, -50});
    }
}

// Returns the first enemy in list order within reach, which need not be the nearest, or null if
// there is none.
Enemy* HeroPlane::searchEnemy(Vec2 point) {
    for (Enemy* enemy : EnemyLayer::getInstance()->liveEnemies)
        if (point.distance(enemy->getPosition()) <= Missile::Reach)
            return enemy;
    return nullptr;
}

void HeroPlane::addWingman(HeroBulletLayer* layer) {
    attachWingmen(userDataManager().getCurWingmanId(), layer, Wingman::Distance);
    forEachWingman([](Wingman& wingman) { wingman.shootBullet(); });
}

// Any earlier pair is removed first. Wingman::make() may give nothing, in which case the pointers
// stay null and hasWingman is false. The flag looks at the left one alone, so an id must yield
// both wingmen or neither.
void HeroPlane::attachWingmen(int id, HeroBulletLayer* layer, float distance) {
    removeGuideWingman();
    const auto attach = [&](int side, float x) {
        const Ptr<Wingman> wingman = Wingman::make(id, layer, side);
        if (wingman)
            addChild(wingman, {.at = {x, 0}});
        return wingman.get();
    };
    leftWingman = attach(Wingman::Left, -distance);
    rightWingman = attach(Wingman::Right, distance);
    hasWingman = leftWingman != nullptr;
    if (id == Wingman::LightId)
        addLightSkill();
}

// Clears whichever pair is attached, not just the guide's. The pointers and the flag are reset
// together, since forEachWingman() trusts the flag and dereferences both pointers.
void HeroPlane::removeGuideWingman() {
    forEachWingman([](Wingman& wingman) { wingman.removeFromParent(); });
    leftWingman = rightWingman = nullptr;
    hasWingman = false;
}

void HeroPlane::forEachWingman(void (*act)(Wingman&)) {
    if (hasWingman) {
        act(*leftWingman);
        act(*rightWingman);
    }
}

// The skeleton is made once and reused, but the attack is worked out on every call, so a changed
// upgrade factor takes effect.
void HeroPlane::addLightSkill() {
    if (!lightSkillSkeleton)
        lightSkillSkeleton = add<Skeleton>({.visible = false}, "spine/light_skill.json", "spine/light_skill.atlas");
    const auto tableAttack = static_cast<float>(userDataManager().getWingmanAttack3ById(Wingman::LightId));
    lightSkillAttack = static_cast<int>(Wingman::upgradeFactor() * tableAttack);
}

// The hit check runs every tick from the start of the animation until it completes, and the
// completion both hides the skeleton and ends the check.
void HeroPlane::shootLightSkill() {
    if (!lightSkillSkeleton)
        return;
    lightSkillSkeleton->setVisible(true);
    schedule(&HeroPlane::checkLightSkillHitEnemyBullet, TickSeconds);
    lightSkillSkeleton->play("skill").onComplete([this] {
        lightSkillSkeleton->setVisible(false);
        unschedule(&HeroPlane::checkLightSkillHitEnemyBullet);
    });
}

// Works on a circle of radius 300 around the fighter's present position, so it moves along with
// the fighter. Bullets inside are removed outright. Enemies take the full attack on each tick they
// are inside, not once per skill.
void HeroPlane::checkLightSkillHitEnemyBullet() {
    EnemyLayer& field = *EnemyLayer::getInstance();
    const auto inReach = [this](const Node* node) {
        return getPosition().distance(node->getPosition()) <= LightSkillReach;
    };
    // Backwards and by index, since a hit may take its target off the list.
    for (std::size_t i = field.liveEnemyBullets.size(); i-- > 0;)
        if (EnemyBullet* bullet = field.liveEnemyBullets[i]; inReach(bullet))
            field.removeBullet(bullet);
    for (std::size_t i = field.liveEnemies.size(); i-- > 0;)
        if (Enemy* enemy = field.liveEnemies[i]; !enemy->isDead && !enemy->untouchable && inReach(enemy))
            enemy->beHit(static_cast<float>(lightSkillAttack));
}

} // namespace belmivo
