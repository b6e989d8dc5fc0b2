// The fighter's part in the first guided fight: it borrows the light armour, and loses it to the boss's beam.
#include "game/player/HeroPlane.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/foundation.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/Wingman.h"

namespace belmivo {

// Does nothing unless the saved step is the first battle. The skeleton is made here, ahead of its
// use, which is why changeArmoured() does not add one in guide mode.
void HeroPlane::checkGuide() {
    if (userData().guideStep != GuideFirstBattle)
        return;
    addRoleSkeleton(equipmentModel(LightId));
    guideMode = true;
    observe(event::GuideStop, &HeroPlane::guide);
    observe(event::GuideLaser, &HeroPlane::guideLaser);
}

void HeroPlane::guide() {
    stopShootBullet();
    body->setGlobalZ(AboveGuideZ);
    protectBubble->setGlobalZ(AboveGuideZ);
}

Action HeroPlane::getArmouredBrokenEffect() {
    return GameUIHelp::getAnimation("assemble_effect/assemble_effect_%d.png", 16);
}

// Flames stay hidden while the effect plays. The effect removes itself before the given method
// runs, and that method decides what is shown next; armouredBroken() brings the flames back
// through refitFlames().
void HeroPlane::playAssembly(void (HeroPlane::*then)()) {
    setFlamesVisible(false);
    add<Sprite>({}, "assemble_effect/assemble_effect_0.png")
        ->run(getArmouredBrokenEffect(), [this, then](Node& effect) {
            effect.removeFromParent();
            (this->*then)();
        });
}

void HeroPlane::changeArmoured() {
    if (!guideMode)
        addRoleSkeleton(equipmentModel(LightId));
    playAssembly(&HeroPlane::showGuideArmoured);
    playEffect("sound/equip.mp3");
}

void HeroPlane::showGuideArmoured() {
    // Set first, so that the calls below already see the new armour.
    armouredId = LightId;
    showBodyOfModel();
    body->setVisible(false);
    roleSkeleton->setVisible(true);
    roleSkeleton->setGlobalZ(AboveGuideZ);
    roleSkeleton->setToSetupPose();
    roleSkeleton->setTimeScale(0.6f);
    // Play resumes only when the animation ends: the picture replaces the skeleton, the speed goes
    // back to 1, and shooting starts straight at rampage level with a full timer.
    roleSkeleton->play("zuhe").onComplete([this] {
        body->setVisible(true);
        roleSkeleton->setVisible(false);
        roleSkeleton->setTimeScale(1);
        shooting = true;
        bulletLayer->shootBullet(RampageLevel);
        rampageLeft = rampageTime;
        startCountdown();
        post(event::GuideStopOver);
        addGuideWingman();
    });
    changeArmouredData();
    bulletLayer->changeBulletStyle(0);
}

// The pair is attached 450 to either side and slides in to the usual distance in half a second.
// copysign keeps each on its own side, and neither shoots before it arrives.
void HeroPlane::addGuideWingman() {
    attachWingmen(Wingman::LightId, bulletLayer, 450);
    forEachWingman([](Wingman& wingman) {
        wingman.run(moveTo(0.5f, {std::copysign(Wingman::Distance, wingman.getX()), 0}),
                    [&wingman] { wingman.shootBullet(); });
    });
}

// The armour breaks while a separate timer runs: the warning goes out after 0.5 seconds and the
// skill after 2.5, whether or not the breaking effect has finished.
void HeroPlane::guideLaser() {
    stopShootBullet();
    roleSkeleton->setVisible(false);
    body->setVisible(true);
    removeGuideWingman();
    playAssembly(&HeroPlane::armouredBroken);
    run(
        wait(0.5f), [] { post(event::GuideWarning); }, wait(2), [] { post(event::GuideSkill); });
}

// Undoes showGuideArmoured(): the normal picture, reactor glow, flames and bullet style return.
// The armour id changes first because the picture and data calls follow from it.
void HeroPlane::armouredBroken() {
    armouredId = NormalId;
    showBodyOfModel();
    body->child(EnergyParticleTag)->setPosition({heroSize.width, 70});
    refitFlames(0, {-23.8f, -76}, {21, -76});
    roleSkeleton->setVisible(false);
    changeArmouredData();
    bulletLayer->changeBulletStyle(1);
    startShootBullet();
}

} // namespace belmivo
