/*
 * Gives several weapon parts their own charge, shot and ending by overriding the steps of
 * BossBulletEmit. createPower prepares a hidden sprite, playPower or setPowerState controls it
 * around a volley, and createBullet or bulletAction dresses the shot. Record ids choose the
 * variants, so a part may have no power sprite at all. Work that is put off, such as the locked
 * shot or the bomb, runs from actions or the scheduler and must allow for bullets that have gone
 * in the meantime.
 */
#include "game/bosses/weapons/EffectWeapons.h"

#include "game/foundation/GameSound.h"

namespace belmivo {

namespace {

constexpr int PlainLockRecord = 1020;
constexpr int GlowingRecord = 1035; ///< glows throughout its volley, in place of the usual charge

// Ten frames: at 16 per second they last about 0.63 s, at 48 about 0.21 s.
Action heavyCharge(int fps) {
    return effectFrames("effect1/get_power", 1, 10, fps);
}

} // namespace

void BossBulletEmitLock::createPower() {
    if (!isRecord({1016, 1017}))
        return;
    powerNode = add<Sprite>({.at = emitterData->start_pos, .visible = false});
    // The frames loop from the start while the sprite is hidden, so showing it takes no more than
    // a change of visibility.
    powerNode->run(forever(effectFrames("effect5/get_power", 1, 8, 24)));
}

void BossBulletEmitLock::createLock() {
    // The point is stored before the sight plays, so a target that moves during SightSeconds is
    // not followed.
    lockPoint = lockTarget->getPosition();
    showSight(*lockTarget, isRecord({PlainLockRecord}) ? "boss_bullet/lock.png" : "boss_bullet/red_lock.png");
    run(wait(SightSeconds), [this] { createBulletAfterLock(); });
}

void BossBulletEmitLock::createBulletAfterLock() {
    playEffect("sound/boss_lock_bullet.mp3");
    bullet_attribute shot = currentShot();
    // The record's own direction is replaced. The muzzle is read after the wait, so the shot still
    // passes through lockPoint if the part has moved.
    shot.rotate = bearing(muzzle(), lockPoint);
    BossBullet* bullet = fire({shot});
    initBullet(bullet);
    bulletAction(bullet);
}

void BossBulletEmitLock::bulletAction(BossBullet* bullet) {
    if (!isRecord({PlainLockRecord}))
        bullet->playFrames(forever(effectFrames("effect8/bullet", 1, 5, 15)));
}

void BossBulletEmitLockIce::createBullet() {
    BossBullet* bullet = fire({.record = currentShot(), .kind = emitterData->name_type, .state = Waiting});
    bullet->target = target;
    startBulletAction(bullet);
}

void BossBulletEmitLockIce::startBulletAction(BossBullet* bullet) {
    // Five frames at 10 per second give half a second of forming before the missile picture
    // replaces them.
    bullet->playFrames(sequence(effectFrames("effect12/a", 1, 5, 10), [bullet] {
        bullet->display->stopAllActions();
        bullet->setPicture("boss_bullet/red_missile.png");
    }));
}

void BossBulletEmitBomb::createPower() {
    powerNode = add<Sprite>({.at = {50, -70}, .visible = false});
}

void BossBulletEmitBomb::playPower() {
    powerNode->setVisible(true);
    powerNode->run(heavyCharge(16));
}

void BossBulletEmitBomb::playFire() {
    playEffect("sound/boss_big_bomb.mp3");
}

// Stands in for the base class's resumeAllBullets at the end of a volley and reaches that method
// through the callback given to play().
void BossBulletEmitBomb::bomb() {
    if (liveBullets.empty())
        return;
    // The bullet may be destroyed during the 0.1 s delay, so it is held weakly and checked again.
    scheduleOnce("test", 0.1f, [this, first = Weak<BossBullet>(liveBullets.front())] {
        // The qualified call matters: a plain resumeAllBullets() would be dispatched to this
        // class's override and start bomb() again.
        if (first)
            first->play([this] { BossBulletEmit::resumeAllBullets(); });
    });
}

void BossBulletShockWave::createPower() {
    const bool glows = isRecord({GlowingRecord});
    powerNode = add<Sprite>({.at = glows ? Vec2{-3, 90} : Vec2{50, -70}, .visible = false});
    if (glows)
        powerNode->run(forever(effectFrames("effect19/a", 1, 6, 15)));
}

void BossBulletShockWave::playPower() {
    powerNode->setVisible(true);
    if (isRecord({GlowingRecord})) {
        // The sprite is reused, so its opacity returns to 0 before each fade-in.
        powerNode->setOpacity(0);
        powerNode->run(fadeIn(0.5f));
    } else {
        powerNode->setScale(2);
        powerNode->run(heavyCharge(48));
    }
}

void BossBulletShockWave::emit(float) {
    if (!canFire())
        return;
    // The glowing record keeps its sprite lit through the volley; the others switch theirs off
    // before the shot.
    if (!isRecord({GlowingRecord}))
        setPowerState(false, BeforeShot);
    createBullet();
    playEffect("sound/boss_shock_wave.mp3");
    if (!countShot())
        playFire();
}

void BossBulletEmitLighting::createPower() {
    powerNode = add<Sprite>({.at = {35, -30}, .visible = false});
    powerNode->run(forever(effectFrames("effect7/light", 1, 5, 10)));
}

void BossBulletEmitLighting::setPowerState(bool visible, VolleyMoment moment) {
    // Requests for other moments are dropped, so the light is not switched off between the shots
    // of a volley.
    if (moment == VolleyEnd)
        BossBulletEmit::setPowerState(visible, moment);
}

void BossBulletEmitLighting::bulletAction(BossBullet* ball) {
    playEffect("sound/boss_light_ball.mp3");
    ball->setScale(2);
    ball->playFrames(forever(effectFrames("effect6/lightning_ball", 1, 8, 24)));
}

// A ball that has already been erased is ignored. For a live one, bomb() follows after 0.1 + 0.2 =
// 0.3 s and takes the other live balls with it.
void BossBulletEmitLighting::bulletOver(BossBullet* ball) {
    if (hasBullet(ball))
        bulletOverAction(ball);
}

void BossBulletEmitLighting::bulletOverAction(BossBullet* ball) {
    ball->run(scaleTo(0.1f, 2), wait(0.2f), playingEffect("sound/boss_light_bomb.mp3"), [this] { bomb(); });
}

void BossBulletEmitLighting::bomb() {
    for (BossBullet* ball : liveBullets) {
        // Stopping the actions also cancels a bomb() that another ball had pending from
        // bulletOverAction.
        ball->stopAllActions();
        ball->display->stopAllActions();
        ball->hitSize = {500, 500};
        ball->setPicture("bullet_effect/effect6/bomb1.png");
        // Erasing waits for the end of the 0.15 s shrink, so liveBullets does not change while
        // this loop walks it.
        ball->run([ball] { ball->setPicture("bullet_effect/effect6/bomb2.png"); }, scaleTo(0.15f, 0),
                  [this, ball] { eraseBullet(ball); });
    }
}

void BossBulletEmitMeteorShower::createBullet() {
    // The speed lies between 700 and 1199. Six draws in ten shift the start down by 0 to 799, and
    // the rest shift it left by 0 to 299; a draw of 950 for y, for example, gives -150.
    bullet_attribute shot = straight(-130, randomNumber() % 500 + 700);
    if (randomNumber() % 10 < 6)
        shot.y = static_cast<float>(-(randomNumber() % 800));
    else
        shot.x = static_cast<float>(-(randomNumber() % 300));
    BossBullet* meteor = fire({.record = shot, .kind = emitterData->name_type, .at = emitterData->start_pos});
    meteor->display->setOpacity(0);
    initBullet(meteor);
}

void BossBulletEmitMeteorShower::createPower() {
    if (!isRecord({GlowingRecord}))
        powerNode = add<Sprite>({.visible = false});
}

void BossBulletEmitMeteorShower::playPower() {
    // createPower makes no sprite for the glowing record, so that volley starts without the bird.
    if (!powerNode)
        return;
    playEffect("sound/boss_bird_sing.mp3");
    Sprite* bird = powerNode;
    // The same sprite serves each volley. The last flight left it hidden and 600 higher, so its
    // actions, place, picture and opacity are set afresh.
    bird->stopAllActions();
    bird->setVisible(true);
    bird->setPosition({340, 960});
    bird->setPicture("bullet_effect/effect11/a1.png");
    bird->setOpacity(0);
    auto spreadWings = [bird] {
        bird->setPicture("bullet_effect/effect11/bird.png");
        bird->setScale(1.5f);
    };
    bird->run(fadeIn(0.2f), spreadWings, moveBy(0.5f, {0, 600}), hide(),
              playingEffect("sound/boss_shock_wave_short.mp3"));
}

} // namespace belmivo
