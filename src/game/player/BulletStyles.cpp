/*
 * Picks a firing pattern for each fighter and runs it by timers. shootBullet hands its stage
 * methods to startStage, which drops the earlier timers and schedules the one for the level; each
 * tick then sends a volley through fire to the bullet layer. The table entries passed to fire are
 * speeds, while the interval comes from the caller. Patterns that alternate keep a counter between
 * ticks, and shootBullet sets it to zero so that a level starts its cycle afresh. The dark rampage
 * runs no timer and turns on the laser instead.
 */
#include "game/player/BulletStyles.h"

#include "game/player/Arsenal.h"
#include "game/player/FireTables.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/HeroPlane.h"

namespace belmivo {

using namespace arsenal;

Ptr<BulletStyle> makeBulletStyle(int fighterId) {
    switch (fighterId) {
    case HeroPlane::NoAttributeId:
        return create<HeroNoAttributeBullet>();
    case HeroPlane::FireId:
        return create<HeroFireBullet>();
    case HeroPlane::IceId:
        return create<HeroIceBullet>();
    case HeroPlane::LightId:
        return create<HeroLightBullet>();
    case HeroPlane::DarkId:
        return create<HeroDarkBullet>();
    // NormalId lands here too, as does an unknown id. HeroBulletLayer still keeps an unknown id
    // silent, because its own shootBullet checks the range first.
    default:
        return create<HeroNormalBullet>();
    }
}

void HeroNormalBullet::shootBullet(int level, float interval) {
    using Self = HeroNormalBullet;
    volleyStep = 0;
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet, &Self::shootThridStageBullet,
                &Self::shootFourthStageBullet, &Self::shootRampageBullet});
}

void HeroNormalBullet::shootFirstStageBullet() {
    fire(normalBullet[5], {bolt(0, 100)});
}

void HeroNormalBullet::shootSecondStageBullet() {
    fire(normalBullet[7], {stepCycle(volleyStep, 1) == 0 ? bolt(0, 100) : bolt.pair(-5, 100)});
}

void HeroNormalBullet::shootThridStageBullet() {
    const Volley cycle[]{{bolt(0, 100), bolt.pair(-10, 80)}, {bolt.pair(-5, 100)}, {bolt(0, 100)}};
    // The second argument of stepCycle is the last index of the cycle, so 2 goes with three
    // volleys. At 0.10 seconds a volley and no shield slowdown, the cycle comes round every 0.3
    // seconds. A volley added above needs this argument raised with it.
    fire(normalBullet[7], cycle[stepCycle(volleyStep, 2)]);
}

void HeroNormalBullet::shootFourthStageBullet() {
    fire(normalBullet[8], {bolt(0, 100), bolt.pair(-10, 80)});
}

void HeroNormalBullet::shootRampageBullet() {
    fire(normalBullet[9], normalRampage);
}

void HeroNoAttributeBullet::shootBullet(int level, float interval) {
    using Self = HeroNoAttributeBullet;
    sideCount = middleCount = 0;
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet_change, &Self::shootThirdStageBullet,
                &Self::shootThirdStageBullet2, &Self::shootThirdStageBullet2});
    // Must follow startStage, whose unscheduleAll would wipe this timer. Levels 4 and 5 share the
    // rail pattern; the rampage differs by these flanks and by its shorter interval, 0.08 seconds
    // against 0.13.
    if (level == HeroPlane::RampageLevel)
        schedule(&Self::shootFourthStageSideBullet, interval);
}

void HeroNoAttributeBullet::shootFirstStageBullet() {
    fire(normalBullet[7], {stepCycle(middleCount, 1) == 0 ? bolt(0, 80) : bolt.pair(-5, 80)});
}

void HeroNoAttributeBullet::shootSecondStageBullet_change() {
    fire(normalBullet[7], {bolt.pair(-5, 80)});
}

void HeroNoAttributeBullet::shootThirdStageBullet() {
    fire(noAttributeBullet[7], {needle(0, 80), needle.pair(-10, 50)});
}

void HeroNoAttributeBullet::shootThirdStageBullet2() {
    fire(noAttributeBullet[7], {rail(0, 80), barb.pair(-25, 50)});
}

void HeroNoAttributeBullet::shootFourthStageSideBullet() {
    fire(noAttributeBullet[8], {flankNeedle.pair(-25, 70).angled(-15), flankNeedle.pair(-50, 70).angled(-15)});
}

void HeroNoAttributeBullet::shootFirstStageSideBullet() {
    if (stepCycle(sideCount, 14) == 0)
        fire(noAttributeBullet[6], flankPair);
}

void HeroNoAttributeBullet::shootThirdStageSideBullet() {
    if (stepCycle(sideCount, 19) < 3)
        fire(noAttributeBullet[7], {flankNeedle.pair(-50, 70).angled(-15)});
}

void HeroNoAttributeBullet::shootSecondStageBullet() {
    fire(noAttributeBullet[6], {needle(0, 80), needle.pair(10, 60)});
}

void HeroNoAttributeBullet::shootFourthStageMiddleBullet() {
    const Volley cycle[]{{heavyRail(0, 70), twinRail.pair(-20, 60)}, {twinRail.pair(-10, 70)}, {twinRail(0, 70)}};
    fire(noAttributeBullet[8], cycle[stepCycle(middleCount, 2)]);
}

void HeroNoAttributeBullet::shootFifthStageMiddleBullet() {
    fire(noAttributeBullet[9], railStorm[stepCycle(middleCount, 2)]);
}

void HeroNoAttributeBullet::shootFifthStageSideBullet() {
    fire(noAttributeBullet[9], flankStorm);
}

void HeroFireBullet::shootBullet(int level, float interval) {
    using Self = HeroFireBullet;
    rampageToggle = 0;
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet, &Self::shootThirdStageBullet,
                &Self::shootFourthStageBullet, &Self::shootRampageBullet});
}

void HeroFireBullet::shootFirstStageBullet() {
    // The volley has to stay a single shot: launch appends to liveBullets, so back() is this
    // flame, and with a pair only the last one would shrink.
    fire(fireBullet[5], {fireball(0, 70)}, 2);
    // The bullet keeps this scale in the pool, so later volleys mix small flames with large ones.
    bulletLayer->liveBullets.back()->setScale(0.7f);
}

void HeroFireBullet::shootSecondStageBullet() {
    fire(fireBullet[5], {fireball(0, 70)}, 3);
}

void HeroFireBullet::shootThirdStageBullet() {
    // Only the element attack is multiplied: an attributeAttack of 10 goes out as 50 here, and as
    // 30 at level 4, which adds a pair of embers.
    fire(fireBullet[7], {bigFireball(0, 90)}, 5);
}

void HeroFireBullet::shootFourthStageBullet() {
    fire(fireBullet[7], {bigFireball(0, 90), ember.pair(-35, 75)}, 3);
}

void HeroFireBullet::shootRampageBullet() {
    const Volley cycle[]{{meteor(0, 100), bigFlare.pair(-40, 75)}, fireStorm};
    // Entry 8 gives both volleys 20 units per tick, whereas entry 9 holds 5, so another index
    // would slow the flames to a quarter.
    fire(fireBullet[8], cycle[stepCycle(rampageToggle, 1)], 2);
}

void HeroIceBullet::shootBullet(int level, float interval) {
    using Self = HeroIceBullet;
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet, &Self::shootThirdStageBullet,
                &Self::shootFourthStageBullet, &Self::shootRampageBullet});
}

void HeroIceBullet::shootFirstStageBullet() {
    fire(iceBullet[5], {firstShard.pair(-10, 80)});
}

void HeroIceBullet::shootSecondStageBullet() {
    fire(iceBullet[6], iceTrio);
}

void HeroIceBullet::shootThirdStageBullet() {
    fire(iceBullet[7], {innerShard(0, 80), outerShard.pair(-18, 60), outerShard.pair(-31, 40)});
}

void HeroIceBullet::shootFourthStageBullet() {
    fire(iceBullet[8], {innerShard(0, 80), innerShard.pair(-15, 60).angled(-1), outerShard.pair(-30, 50).angled(-5),
                        outerShard.pair(-40, 40).angled(-10)});
}

void HeroIceBullet::shootRampageBullet() {
    fire(iceBullet[9], iceStorm);
}

void HeroLightBullet::shootBullet(int level, float interval) {
    using Self = HeroLightBullet;
    volleyCount = 0;
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet, &Self::shootThirdStageBullet,
                &Self::shootFourthStageBullet, &Self::shootRampageBullet});
    // Comes after startStage, which would clear it. The sweep runs beside the volley of level 3,
    // which touches no counter, so volleyCount moves for the sweep alone.
    if (level == 4)
        schedule(&Self::shootFourthStageSideBullet, interval);
}

void HeroLightBullet::shootFirstStageBullet() {
    fire(lightBullet[5], {ray(0, 80)});
}

void HeroLightBullet::shootSecondStageBullet() {
    const Volley cycle[]{{bigRay(0, 80), ray.pair(-15, 30)}, {ray(0, 80)}};
    fire(lightBullet[6], cycle[stepCycle(volleyCount, 1)]);
}

void HeroLightBullet::shootThirdStageBullet() {
    fire(lightBullet[8], {bigRay(0, 30), bigRay.pair(-15, 20).turned(5)});
}

void HeroLightBullet::sweep(float dy) {
    constexpr float distances[]{40, 50, 60, 70, 60, 50, 40};
    // Walks the pair out and back through 40, 50, 60, 70, 60, 50 and 40. At 0.10 seconds a step, a
    // full sweep takes 0.7 seconds without slowdown. The 6 must stay the last index of distances,
    // or the lookup would leave the array or miss its end.
    fire(lightBullet[7], {bigRay.pair(-distances[stepCycle(volleyCount, 6)], dy)});
}

void HeroLightBullet::shootRampageBullet() {
    fire(lightBullet[9],
         {sunRay(0, 160), sunRay.pair(-15, 135), sunRay.pair(-21, 60).aimed(-10), sunRay.pair(-28, 75).aimed(-15),
          sunRay.pair(-35, 86).aimed(-20), sunRay.pair(-46, 100).aimed(-25)});
}

void HeroDarkBullet::shootBullet(int level, float interval) {
    using Self = HeroDarkBullet;
    volleyCount = 0;
    // The list ends at level 4, so at level 5 startStage clears the old timers and schedules
    // nothing; the laser then takes the place of the volleys.
    startStage(level, interval,
               {&Self::shootFirstStageBullet, &Self::shootSecondStageBullet, &Self::shootThirdStageBullet,
                &Self::shootFourthStageBullet});
    if (level == HeroPlane::RampageLevel)
        shootRampageBullet();
}

void HeroDarkBullet::shootFirstStageBullet() {
    const Volley cycle[]{{fang(0, 100)}, {fang(0, 100), fang.pair(-30, 100).angled(10)}};
    fire(darkBullet[5], cycle[stepCycle(volleyCount, 1)]);
}

void HeroDarkBullet::shootSecondStageBullet() {
    fire(darkBullet[6], darkTrio);
}

void HeroDarkBullet::shootThirdStageBullet() {
    fire(darkBullet[7], {bigFang(0, 120), fang.pair(-40, 100).angled(2.5f), fang.pair(-60, 90).angled(2.5f)});
}

void HeroDarkBullet::shootFourthStageBullet() {
    fire(darkBullet[8],
         {bigFang(0, 120), fang.pair(-40, 100).angled(3), fang.pair(-60, 90).angled(3), fang.pair(-80, 80).angled(3)});
}

void HeroDarkBullet::shootRampageBullet() {
    // The beam belongs to the fighter and lies outside the style's timers. The style's
    // stopShootBullet does not end it, so HeroPlane calls stopShootHeroLaser when firing or the
    // rampage stops.
    heroPlane->shootHeroLaser();
}

} // namespace belmivo
