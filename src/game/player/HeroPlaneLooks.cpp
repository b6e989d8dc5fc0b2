// The fighter's pictures, flames and skeleton.
#include "game/player/HeroPlane.h"

#include "engine/graphics/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/foundation/Equipment.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/GameUIHelp.h"
#include "game/player/Wingman.h"

namespace belmivo {

namespace {

/// Where things are fitted to each model.
struct Fittings {
    float reactorY; ///< from the bottom of the picture
    // Flames are children of the fighter, not of its picture, so these places are relative to the
    // fighter's own position.
    Vec2 leftFlame;
    Vec2 rightFlame;
    Vec2 shield; ///< from the lower left corner of the picture
};

// Indexed by model number, starting at 0.
constexpr Fittings FittingsByModel[]{
    {70, {-19, -76}, {18, -76}, {124, 168}},   {60, {-23.8f, -76}, {19.8f, -76}, {99, 134}},
    {80, {-1.3f, -93}, {}, {99.5f, 133.5f}},   {140, {-12, -83}, {10, -83}, {99, 134.5f}},
    {87, {-23, -92}, {21, -92}, {99, 133.5f}}, {100, {-26, -91}, {24, -91}, {99, 133.5f}},
};

// A model outside the table gets the first entry: with six rows, both -1 and 6 fall back to row 0.
const Fittings& fittingsOf(int model) {
    return FittingsByModel[model < std::ssize(FittingsByModel) ? std::max(model, 0) : 0];
}

std::string flamePicture(int model) {
    return numbered("flame/flame_%d_1.png", model);
}

void setVisibleIfPresent(Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace

void HeroPlane::showBodyOfModel() {
    body->setPicture(numbered("flame/plane_%d.png", model()));
}

// Replaces any earlier skeleton, so the fighter never holds two. The new one starts hidden;
// whoever plays an animation on it must show it and hide the picture.
void HeroPlane::addRoleSkeleton(int roleModel) {
    if (roleSkeleton)
        roleSkeleton->removeFromParent();
    roleSkeleton = add<Skeleton>({.scale = armouredId == NoAttributeId ? 0.85f : 0.8f, .visible = false},
                                 GameSkeletonCache::getInstance().getRolePlaneData(roleModel));
}

// Lights the flames behind the fighter (z is -1) and the reactor glow on its picture. The glow
// carries a tag because changeFlame() and armouredBroken() look it up later to move it.
void HeroPlane::addFlame() {
    const Fittings& fittings = fittingsOf(model());
    const auto light = [this](Vec2 at) {
        auto* flame = add<Sprite>({.at = at, .z = -1}, flamePicture(model()));
        flame->run(forever(getFlameEffect()));
        return flame;
    };
    leftFlame = light(fittings.leftFlame);
    // This armour has a single, smaller flame, and the right one is not lit, so code that touches
    // rightFlame has to allow for its absence.
    if (armouredId == FireId)
        leftFlame->setScale(0.85f);
    else
        rightFlame = light(fittings.rightFlame);
    if (armouredId == LightId)
        rightFlame->setSkew({1, 0});
    body->add<Particles>({.at = {pictureSize.width / 2, fittings.reactorY}, .tag = EnergyParticleTag},
                         "particles/energy.plist", Particles::Relative);
}

Action HeroPlane::getFlameEffect() const {
    return effectAnimation(fmt::format("flame/flame_{}_%d.png", model()), 1, 6);
}

// Moves the existing flames instead of making new ones, and skips one that was never lit. The
// animation is taken from model(), so the fighter must already be on its new model when this is
// called.
void HeroPlane::refitFlames(int flameModel, Vec2 left, Vec2 right) {
    for (const auto& [flame, position] : {std::pair{leftFlame, left}, {rightFlame, right}}) {
        if (!flame)
            continue;
        // The old animation repeats forever and would go on swapping its own frames in over the
        // new picture.
        flame->stopAllActions();
        flame->setPicture(flamePicture(flameModel));
        flame->setPosition(position);
        flame->run(forever(getFlameEffect()));
    }
    setFlamesVisible(true);
}

void HeroPlane::changeFlame() {
    body->child(EnergyParticleTag)->setPosition({pictureSize.width / 2, 87});
    refitFlames(2, {-12, -83}, {10, -83});
}

void HeroPlane::setFlamesVisible(bool visible) {
    setVisibleIfPresent(leftFlame, visible);
    setVisibleIfPresent(rightFlame, visible);
}

void HeroPlane::setEscortVisible(bool visible) {
    setVisibleIfPresent(leftWingman, visible);
    setVisibleIfPresent(rightWingman, visible);
    setFlamesVisible(visible);
}

// The light skill is hidden too, but showWingman() does not bring it back: shootLightSkill() shows
// it whenever it is used.
void HeroPlane::hideWingman() {
    setEscortVisible(false);
    setVisibleIfPresent(lightSkillSkeleton, false);
}

void HeroPlane::showWingman() {
    setEscortVisible(true);
}

// The skeleton takes the picture's place. The change plays at double speed, its end puts the speed
// back to 1, and the queued loop then holds the rampage look. Without a skeleton nothing changes.
void HeroPlane::showRampageAnimation() {
    if (!roleSkeleton)
        return;
    roleSkeleton->setVisible(true);
    body->setVisible(false);
    roleSkeleton->setTimeScale(2);
    roleSkeleton->play("change_to_rampage").onComplete([this] { roleSkeleton->setTimeScale(1); });
    roleSkeleton->queueLoop("rampage_state");
    if (armouredId == LightId)
        setFlamesVisible(false);
}

void HeroPlane::stopRampageAnimation() {
    if (!roleSkeleton)
        return;
    // Clears the tracks first, so the endless rampage loop is gone before the change back is
    // played.
    stopAnimation();
    roleSkeleton->setTimeScale(2);
    roleSkeleton->play("change_to_normal").onComplete([this] {
        roleSkeleton->setVisible(false);
        roleSkeleton->setToSetupPose();
        // The fighter may have died in the meantime, and a dead one must stay hidden until
        // reLife().
        body->setVisible(!dead);
        if (armouredId == LightId)
            setFlamesVisible(true);
    });
}

void HeroPlane::stopAnimation() {
    if (roleSkeleton)
        roleSkeleton->clearTracks();
}

void HeroPlane::setHeroColorNormal() {
    body->run(tintTo(0.05f, White));
}

// An id of zero means no shield. The picture hangs on the body, so it hides along with it. Only
// the newest picture is remembered, so call removeShield() before adding another.
void HeroPlane::addShield() {
    if (shieldId)
        shieldPicture =
            body->add<Sprite>({.at = fittingsOf(model()).shield, .scale = armouredId == NormalId ? 1 : 0.8f},
                              numbered("flame/shield_%d.png", equipmentModel(shieldId)));
}

void HeroPlane::removeShield() {
    // The pointer is cleared as the picture goes, so a second call does nothing and hideShield()
    // and showShield() find null.
    if (shieldPicture)
        std::exchange(shieldPicture, nullptr)->removeFromParent();
}

void HeroPlane::hideShield() {
    setVisibleIfPresent(shieldPicture, false);
}

void HeroPlane::showShield() {
    setVisibleIfPresent(shieldPicture, true);
}

void HeroPlane::addLightPlaneGuard() {
    if (armouredId != LightId)
        return;
    // One guard on each side, turning in opposite directions at 30 degrees per 0.2 seconds.
    // lightGuard is left pointing at the right-hand one.
    for (const float side : {-1.0f, 1.0f}) {
        lightGuard = add<Sprite>({.at = {side * 80, 70}}, "bullet/hero_bullet_4_3.png");
        lightGuard->run(forever(rotateBy(0.2f, side * 30)));
    }
}

Action HeroPlane::getProtectedEffect() {
    return effectAnimation("effect/shield_effect_%d.png", 1, 5);
}

Action HeroPlane::getDieAnimation() {
    return effectAnimation("hero_die_effect/hero_die_%d.png", 1, 13);
}

} // namespace belmivo
