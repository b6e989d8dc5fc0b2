/*
 * Each kind starts a repeating timer whose callback moves a step counter on and decides from it
 * whether to act or rest. `shootBullet` resets the counters, so a cycle begins at its first step.
 */
#include "game/player/Wingmen.h"

#include "game/player/Arsenal.h"
#include "game/player/HeroPlane.h"

namespace belmivo {

using namespace arsenal;

namespace {

constexpr float ShotSpeed = 20;

} // namespace

void FireWingman::shootBullet() {
    shotCounter = 0;
    schedule(&FireWingman::shootFireWingmanBullet, 0.05f);
}

void FireWingman::shootFireWingmanBullet() {
    const Ammo& flame = alternatePicture ? wingmanBigFire : wingmanFire;
    // Steps 0 to 10 fire at 0 to -20 degrees and steps 11 to 20 rest, so a cycle takes 21 ticks of
    // 0.05 s.
    if (const int step = stepCycle(shotCounter, 20); step <= 10)
        fire(flame(-150, 80).fanned(static_cast<float>(-2 * step)), ShotSpeed, secondAttack);
}

void IceWingman::shootBullet() {
    shotCounter = burstCounter = 0;
    schedule(&IceWingman::shootIceBullet, 0.1f);
}

void IceWingman::shootIceBullet() {
    constexpr int Bursts = 3;
    constexpr float Tilt = 10;
    if (burstCounter < Bursts) {
        if (stepCycle(shotCounter, 12) < 3)
            fire(wingmanShard(-150, 80), ShotSpeed, secondAttack);
        if (shotCounter == 0)
            ++burstCounter;
        return;
    }
    // After the bursts the same counter times the tilt: 3 fires the lance, and the step from 10
    // wraps to 0, which straightens the wingman and lets the bursts begin again.
    if (stepCycle(burstCounter, 10) == Bursts) {
        setRotation(sided(Tilt));
        fire(wingmanLance(-85, 80).fanned(Tilt), ShotSpeed, thirdAttack);
    }
    if (burstCounter == 0)
        setRotation(0);
}

void LightWingman::shootBullet() {
    setRotation(sided(30));
    shotCounter = 0;
    schedule(&LightWingman::shootLightBullet, 0.1f);
}

void LightWingman::shootLightBullet() {
    // Only the left one calls the skill, so a pair sets it off once in a cycle of 44 steps.
    if (stepCycle(shotCounter, 43) == 40 && side == Left)
        static_cast<HeroPlane*>(getParent())->shootLightSkill();
}

void DarkWingman::shootBullet() {
    unscheduleAll();
    shotCounter = 0;
    phaseClock = 0;
    schedule(&DarkWingman::shootNormalBullet, 0.1f);
}

void DarkWingman::shootNormalBullet(float seconds) {
    phaseClock += seconds;
    if (phaseClock < 5) {
        const int step = stepCycle(shotCounter, 15);
        fire(wingmanFang(-140, 30).fanned(static_cast<float>(15 + 2 * step)), ShotSpeed, secondAttack);
        return;
    }
    unscheduleAll();
    shotCounter = 0;
    schedule(&DarkWingman::shootDarkBullet, 1.0f);
}

void DarkWingman::shootDarkBullet() {
    // Steps 0 and 1 fire, 2 to 4 wait, and 5 restarts the cycle, whose `unscheduleAll` also ends
    // this timer.
    const int step = shotCounter++;
    if (step < 2)
        fire(wingmanOrb(-150, 50), 5, thirdAttack);
    else if (step >= 5)
        shootBullet();
}

} // namespace belmivo
