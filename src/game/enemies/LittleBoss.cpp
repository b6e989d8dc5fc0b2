/*
 * Runs the default patrol of a mid-boss: after the start volley it goes left, middle, right,
 * middle and round again. A move queues a flight and then a volley, and the over steps read the
 * shared direction to pick the next stop. The small functions at the end wrap shooter calls and
 * state changes as actions, so these take effect when the run reaches them and not when it is
 * built.
 */
#include "game/enemies/LittleBoss.h"

#include "game/enemies/EnemyBulletShooter.h"

namespace belmivo {

void LittleBoss::moveEnemy() {
    run(enter(), startVolley());
}

void LittleBoss::moveToLeft() {
    run(slide(1, leftStop()), sideVolley());
    direction = TowardLeft;
}

void LittleBoss::moveToMiddle() {
    run(slide(1, Middle), middleVolley());
}

void LittleBoss::moveToRight() {
    run(slide(1, rightStop()), sideVolley());
    direction = TowardRight;
}

void LittleBoss::moveToOneThirdPos() {
    run(slide(0.5f, OneThird), thirdVolley());
}

void LittleBoss::moveToTowThirdPos() {
    run(slide(0.5f, TwoThird), thirdVolley());
}

void LittleBoss::shootMiddleOver() {
    // With NoSweep neither branch moves it, yet the moving fire still starts.
    if (direction == TowardRight)
        moveToRight();
    else if (direction == TowardLeft)
        moveToLeft();
    shooter().shootMoveBullet();
}

void LittleBoss::shootSideOver() {
    // turnRound would make TowardLeft out of NoSweep, so a boss without a sweep has to leave
    // first.
    if (direction == NoSweep)
        return;
    turnRound();
    moveToMiddle();
}

void LittleBoss::shootStartOver() {
    moveToLeft();
}

void LittleBoss::shootOneThirdPosOver() {
    if (direction == TowardRight)
        moveToMiddle();
    else if (direction == TowardLeft)
        moveToLeft();
}

void LittleBoss::shootTwoThirdPosOver() {
    if (direction == TowardRight)
        moveToRight();
    else if (direction == TowardLeft)
        moveToMiddle();
}

void LittleBoss::shootThirdPosOver() {
    // Tells the two third stops apart by position: 240 is below 360, 480 is not.
    if (getX() < Middle)
        shootOneThirdPosOver();
    else
        shootTwoThirdPosOver();
}

Action LittleBoss::enter() {
    return moveTo(1, {Middle, 0.703f * visibleSize().height});
}

Action LittleBoss::head(Direction way) {
    return [this, way] { direction = way; };
}

Action LittleBoss::form(int shootIndex) {
    return [this, shootIndex] { shooter().setShootIndex(shootIndex); };
}

Action LittleBoss::formByDirection() {
    // The enum values double as form numbers: TowardLeft is 1 and TowardRight is 2.
    return [this] { shooter().setShootIndex(direction); };
}

Action LittleBoss::startVolley() {
    return [this] { shooter().shootStartBullet(); };
}

Action LittleBoss::sideVolley() {
    return [this] { shooter().shootSideBullet(); };
}

Action LittleBoss::middleVolley() {
    return [this] { shooter().shootMiddleBullet(); };
}

Action LittleBoss::thirdVolley() {
    return [this] { shooter().shootOneThirdPosBullet(); };
}

Action LittleBoss::movingFire() {
    return [this] { shooter().shootMoveBullet(); };
}

Action LittleBoss::ceaseFire() {
    return [this] { shooter().stopShootBullet(); };
}

} // namespace belmivo
