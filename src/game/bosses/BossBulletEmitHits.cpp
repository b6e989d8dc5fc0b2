// How a weapon part hurts the fighter, and how it is shot off.
#include "game/bosses/BossBulletEmit.h"

#include "game/foundation/GameSound.h"
#include "game/foundation/Notifications.h"

namespace belmivo {

// Tests a weapon part's bullets against the fighter and lets the part be shot off. `hitHero` has
// `getHazards` rebuild the hazard list from `liveBullets`, with `hazardOf` choosing each shape,
// and acts on the first armed hazard that meets the fighter. `setHarm` lowers `hp` and reports
// each blow until none is left, after which `dieBomb` announces the break. `bossBulletPos` is
// written only for a `BulletHit`, so after a `LastingHit` it still holds an older point.
Vec2 bossBulletPos;

namespace {

constexpr int FistRecord = 1007;
constexpr int BlastZ = 1001;

bool isBeam(int type) {
    // `LockLaserWeapon` is left out because `hazardOf` turns it into a ray before it asks for a
    // beam's box.
    return type == LaserWeapon || type == TwinLaserWeapon || type == BigLightWeapon || type == SingleLightWeapon;
}

bool isLasting(int type) {
    return isBeam(type) || type == LockLaserWeapon || type == BombWeapon || type == LightningWeapon ||
           type == MissileWeapon || type == WarningMissileWeapon || type == LightKnifeWeapon;
}

/// The number of the "bullet_boom" series that suits a bullet's picture, or 0.
int explosionOf(std::string_view icon) {
    // The first family with a matching word wins, and words match anywhere in the name, so order
    // matters: "fire_bullet1" gives 2, while "fire_bullet2" falls through to "fire_bullet" and
    // gives 12.
    static const std::pair<int, std::vector<std::string_view>> Families[] = {
        {2, {"big_yellow", "fire_bullet1", "meteor_shower", "normal"}},
        {3, {"purple"}},
        {4, {"blue_bubble", "blue_bullet", "blue_little", "blue_long", "blue_trangle", "ice_bullet"}},
        {6, {"bullet_boom_6_1", "boss_missile_no_fire"}},
        {12, {"bullet_s", "bullet_bomb", "fire_bullet", "little_fire", "red_little"}},
    };
    for (const auto& [series, words] : Families) {
        if (std::ranges::any_of(words, [icon](std::string_view word) { return icon.find(word) != icon.npos; }))
            return series;
    }
    return 0;
}

Action blastFrames() {
    return effectFrames("effect9/bomb", 1, 8, 12);
}

} // namespace

bool Hazard::meets(const Rect& rect) const {
    return ray == Vec2{} ? box.intersects(rect) : rotateLaserHitHero(rect);
}

// The beam passes through the rectangle when that lies ahead, with corners on both sides of it.
bool Hazard::rotateLaserHitHero(const Rect& rect) const {
    // With the beam's source moved to the origin, the sign of `side` tells on which side of the
    // beam a corner lies. For a ray of {1, 0} and a rectangle from (50, -10) to (90, 10), the
    // sides run from -10 to 10 and the centre is 70 ahead, so it is hit; mirrored to x = -70 it is
    // behind and missed.
    const Rect seen = rect.movedBy(-box.origin());
    auto side = [this](float x, float y) { return ray.x * y - ray.y * x; };
    const auto [least, most] = std::minmax(
        {side(seen.x, seen.y), side(seen.x, seen.top()), side(seen.right(), seen.top()), side(seen.right(), seen.y)});
    return least <= 0 && most >= 0 && ray.x * seen.center().x + ray.y * seen.center().y > 0;
}

const Rect& BossBulletEmit::getRect() {
    return hitRect = emitterData->rect.movedBy(getPosition() + getParent()->getPosition());
}

Hazard BossBulletEmit::hazardOf(BossBullet& bullet) const {
    const bool armed = !bullet.warning;
    // Comes before the warning case, so that a slanted beam keeps its direction while it is only
    // announced.
    if (emitterData->type == LockLaserWeapon)
        return {&bullet, {bullet.toBattle(bullet.getPosition()), {}}, heading(bullet.angle), armed};
    if (!armed)
        return {&bullet, {bullet.toBattle(bullet.warning->origin()), bullet.warning->size()}, {}, armed};
    return {&bullet, bullet.getRect(isBeam(emitterData->type) ? BossBullet::BeamRect : BossBullet::CoreRect)};
}

const std::vector<Hazard>& BossBulletEmit::getHazards() {
    hazards.clear();
    for (BossBullet* bullet : liveBullets) {
        if (bullet->state == Stopped || !(bullet->warning || bullet->isShown()))
            continue;
        // A slanted beam has an empty box and is kept for its ray; other hazards without an area
        // are dropped.
        if (const Hazard hazard = hazardOf(*bullet);
            hazard.ray != Vec2{} || std::min(hazard.box.width, hazard.box.height) > 0.000001f)
            hazards.push_back(hazard);
    }
    return hazards;
}

BossBulletEmit::Hit BossBulletEmit::hitHero(const Rect& hero) {
    for (const Hazard& hazard : getHazards()) {
        if (!hazard.armed || !hazard.meets(hero))
            continue;
        // The bullet stays in `liveBullets`, so the next call can report it again.
        if (isLasting(emitterData->type))
            return LastingHit;
        bossBulletPos = hazard.bullet->getPosition();
        removeBossBullet(hazard.bullet);
        std::erase(liveBullets, hazard.bullet);
        return BulletHit;
    }
    return NoHit;
}

void BossBulletEmit::removeBossBullet(BossBullet* bullet) const {
    const int series = explosionOf(emitterData->bullet_icon);
    Sprite* picture = bullet->getBody();
    if (series == 0 || !picture)
        return bullet->removeFromParent();
    // The bullet stops where it hit and stays in the scene until its explosion has played;
    // `hitHero` takes it out of `liveBullets` at once.
    bullet->setBulletState(Stopped);
    bullet->stopAllActions();
    picture->stopAllActions();
    picture->setGlobalZ(111);
    picture->run(PlayerData::getFramesAnimate(numbered("bullet_boom/bullet_boom_%d_", series), 4, 1, 24),
                 [bullet] { bullet->removeFromParent(); });
}

void BossBulletEmit::setHarm(float damage) {
    hp = std::max(hp - damage, 0.0f);
    // The report carries whole damage, so 2.7 costs the part 2.7 but is posted as 2. The blow that
    // breaks the part posts no `Harm`.
    if (hp > 0)
        return post(event::Harm, std::vector{static_cast<int>(damage), partNo});
    if (powerNode)
        powerNode->setVisible(false);
    dead = true;
    dieBomb();
}

void BossBulletEmit::dieBomb() {
    playEffect("sound/boss_die.mp3");
    const Rect& rect = emitterData->rect;
    // `Break` goes out after 0.5 s, while the blast of 8 frames at 12 per second is still showing.
    add<Sprite>({.at = rect.center(), .z = BlastZ, .scale = 2})
        ->run(spawn(blastFrames(), sequence(wait(0.5f), [this] { post(event::Break, partNo); })), removeSelf());
    // These two parts get a second blast, which posts `Break` again when it ends, so listeners
    // hear of them twice.
    if (emitterData->id == FistRecord && (partNo == 4 || partNo == 5))
        specilaBomb({rect.center().x + (partNo == 4 ? 50.0f : -50.0f), rect.top() + 50});
}

void BossBulletEmit::specilaBomb(Vec2 point) {
    // The longer side sets the size: a part of 300 by 100 gets a scale of 1.5.
    const float scale = std::max(emitterData->rect.width, emitterData->rect.height) / 200;
    add<Sprite>({.at = point, .z = BlastZ, .scale = scale})
        ->run(
            blastFrames(), [this] { post(event::Break, partNo); }, removeSelf());
}

} // namespace belmivo
