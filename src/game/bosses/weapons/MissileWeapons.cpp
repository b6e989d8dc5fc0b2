/*
 * Gives missiles and blades a delay before they turn dangerous. Most are fired in the Waiting
 * state, and an action sequence on the bullet later launches it, strikes with it or sets it
 * Flying. Markers, beeps and blinking circles run on separate nodes with timings of their own, so
 * a change to one sequence has to be matched in the others.
 */
#include "game/bosses/weapons/MissileWeapons.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/GameSound.h"

namespace belmivo {

namespace {

// Lets bulletOver find the flame again among the missile's children.
constexpr int FlameTag = 101;

void addFlame(BossBullet* missile, std::string_view picture) {
    missile->add<Sprite>({.at = {0, 105}, .z = -1, .tag = FlameTag}, picture)
        ->run(forever(fadeOut(0.1f), fadeIn(0.1f)));
}

// Returned as an action so that a caller can add steps after the launch, as
// BossBulletEmitChangeMissile does.
Action sinkAndIgnite(BossBullet* missile, float seconds, int speed) {
    return sequence(moveBy(seconds, {0, -100}), [missile, speed] {
        missile->setPicture("bullet_effect/effect15/boom1.png");
        missile->playFrames(forever(effectFrames("effect15/boom", 1, 4, 5)));
        missile->launch(speed);
    });
}

} // namespace

void BossBulletEmitMissile::bulletAction(BossBullet* missile) {
    addFlame(missile, "boss_bullet/boss_missile_fire.png");
}

void BossBulletEmitMissile::bulletOver(BossBullet* missile) {
    // A missile that is no longer live must not explode.
    if (!hasBullet(missile))
        return;
    playEffect("sound/middle_enemy_die.mp3");
    missile->hitSize = isRecord({1049}) ? Size{75, 75} : Size{150, 150};
    // Needs the flame that bulletAction attached, since the child is used without a check.
    missile->child(FlameTag)->setVisible(false);
    // The explosion takes 8 / 24, about a third of a second; the missile then flies on with the
    // burning picture.
    missile->playFrames(sequence(effectFrames("effect9/bomb", 1, 8, 24), [missile] {
        missile->runTime = 2;
        missile->setBulletState(Flying);
        doRecyleAction(missile->getBody());
    }));
}

void BossBulletEmitMissile::doRecyleAction(Sprite* picture) {
    picture->setPicture("bullet_effect/effect14/a1.png");
    picture->run(forever(effectFrames("effect14/a", 1, 9, 12)));
    picture->setScale(2);
}

void BossBulletEmitWarningMissile::createBullet() {
    std::vector<float> columns{65, 130, 195, 260, 325, 390, 455, 520, 585, 650};
    bullet_attribute shot = straight(-90, 2000);
    shot.y = fixHeight(1350);
    // Drops `num` missiles or one more: with num = 3, an odd draw gives 4. Ten columns are the
    // upper limit, because the loop also ends when none is left.
    for (int left = emitterData->num + randomNumber() % 2; left > 0 && !columns.empty(); --left) {
        const auto column = columns.begin() + randomNumber() % std::ssize(columns);
        // The value is read first, as erase invalidates the iterator. Removing the column keeps
        // two missiles of a shot from sharing it.
        shot.x = *column;
        columns.erase(column);
        BossBullet* missile =
            fire({.record = shot, .kind = emitterData->name_type, .state = Waiting, .at = emitterData->start_pos});
        missile->announce(columnUnder(missile->getPosition(), missile->hitSize.width));
        bulletAction(missile);
        playAction(missile);
    }
}

void BossBulletEmitWarningMissile::bulletAction(BossBullet* missile) {
    addFlame(missile, "boss_bullet/warning_missile_fire.png");
}

void BossBulletEmitWarningMissile::playAction(BossBullet* missile) {
    constexpr const char* Beep = "sound/missile_appear.mp3";
    playEffect(Beep);
    auto* marker = bossLayer()->add<Skeleton>({.at = {missile->getX(), fixHeight(1100)}}, "spine/boss/warning.json",
                                              "spine/boss/warning.atlas");
    marker->loop("repeat");
    // The beeps come at 0, 0.3 and 0.6 s. The marker starts to vanish at 1 s and is removed at 1.6
    // s, as the missile strikes.
    marker->run(
        wait(0.3f), playingEffect(Beep), wait(0.3f), playingEffect(Beep), wait(0.4f),
        [marker] { marker->play("disapper"); }, wait(0.6f), removeSelf());
    missile->run(wait(1.6f), playingEffect("sound/boss_missile_fly.mp3"), [missile] {
        missile->strike();
        missile->setBulletState(Flying);
    });
}

void BossBulletEmitRotateMissile::createBullet() {
    bulletAction(fire({.record = currentShot(), .kind = emitterData->name_type, .state = Waiting, .z = -1}));
}

void BossBulletEmitRotateMissile::bulletAction(BossBullet* missile) {
    // With record 1034 just parts 4 and 14 make the sound; its other parts launch silently.
    if (!isRecord({1034}) || partNo == 4 || partNo == 14)
        playEffect("sound/boss_missile_emit.mp3");
    missile->run(sinkAndIgnite(missile, 0.3f, 1200));
}

void BossBulletEmitChangeMissile::createBullet() {
    bulletAction(fire({.record = currentShot(), .kind = emitterData->name_type, .state = Waiting}));
}

void BossBulletEmitChangeMissile::bulletAction(BossBullet* missile) {
    // The direction is drawn after the sinking and the launch, not when the missile is created.
    missile->run(sinkAndIgnite(missile, 0.6f, 800), [this, missile] {
        missile->angle = static_cast<float>(randAngle());
        // The picture's zero rotation stands for straight down: an angle of -90 gives 0, and -135
        // gives 45.
        missile->setRotation(-(missile->angle + 90));
    });
}

int BossBulletEmitChangeMissile::randAngle() const {
    // The draw adds 0 to 45 degrees, for a range of -135 to -90, or -90 to -45 with record 1056.
    return randomNumber() % 46 + (isRecord({1056}) ? -90 : -135);
}

void BossBulletEmitLightKnife::createBullet() {
    // x lies between 140 and 579. The first two shots land low, at 240 to 334, and later ones at
    // 615 to 709.
    const Vec2 spot{140 + randomNumber() % 440, (shotCount < 2 ? 240 : 615) + randomNumber() % 95};
    BossBullet* blade = fire({.record = currentShot(), .kind = emitterData->name_type, .state = Waiting, .at = spot});
    blade->hitSize = {300, 300};
    fadeInKnife(blade->record);
    bulletAction(blade);
}

void BossBulletEmitLightKnife::fadeInKnife(const bullet_attribute& shot) {
    const Vec2 at{shot.x, shot.y};
    auto* knife = add<Sprite>({.at = at}, "boss_bullet/knife.png");
    add<Sprite>({.at = at, .z = -1, .scale = 2}, "bullet_effect/effect16/in1.png")
        ->run(
            effectFrames("effect16/in", 1, 4, 24), hide(), wait(1.2f), show(), [knife] { knife->removeFromParent(); },
            effectFrames("effect16/out", 1, 4, 24), removeSelf());
}

void BossBulletEmitLightKnife::bulletAction(BossBullet* blade) {
    auto* circle =
        bossLayer()->add<Sprite>({.at = blade->getPosition(), .scale = 0.8f}, "bullet_effect/effect16/circle8.png");
    circle->setOpacity(0);
    // Three blinks of 0.4 s end at 1.2 s, which leaves 0.45 s between the warning and the strike.
    circle->run(repeat(3, sequence(fadeIn(0.2f), fadeOut(0.2f))), removeSelf());

    blade->display->setScale(2);
    blade->announce(blade->getRect(BossBullet::CoreRect));
    // The blade strikes at 1.65 s, and its ten frames at 12 per second hide it at about 2.5 s.
    blade->playFrames(sequence(
        wait(1.65f), [blade] { blade->strike(); }, effectFrames("effect16/a", 1, 10, 12),
        [blade] { blade->setVisible(false); }));
}

} // namespace belmivo
