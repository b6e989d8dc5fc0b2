/*
 * Lays out bullets in patterns: rings, bursts, random spreads, sweeps and arcs. createBullet turns
 * the current record into one or more calls of fire or fireRing, and in some classes the bullets
 * break up later, from bulletOver or resumeAllBullets. Record ids select speeds, angles and
 * pictures. BossBulletEmitAutoPlane fires nothing itself and posts an event instead. A direction
 * of -90 is straight down, so several methods work out an offset and subtract 90.
 */
#include "game/bosses/weapons/PatternWeapons.h"

#include "game/foundation/GameSound.h"
#include "game/foundation/Notifications.h"

namespace belmivo {

namespace {

constexpr std::string_view LittleFire = "boss_bullet/little_fire.png";
constexpr std::string_view PurpleLittle = "boss_bullet/purple_little.png";
constexpr int LastRing = 6;

/// What a bursting bullet breaks into.
struct Splinters {
    std::string_view picture;
    int speed;
    float radius;
    // Applied to each splinter after the ring is fired; rows that leave it out keep the normal
    // size.
    float scale = 1;
};

Splinters splintersOf(int recordId) {
    switch (recordId) {
    case 103:
    case 1003:
        return {LittleFire, 500, 20, 0.7f};
    case 1042:
        return {LittleFire, 500, 20};
    case 106:
    case 1006:
        return {PurpleLittle, 500, 10, 1.5f};
    case 1014:
    case 1015:
        return {"boss_bullet/red_little.png", 500, 10, 1.3f};
    case 1070:
        return {"boss_bullet/blue_little.png", 500, 10};
    case 1076:
        return {"boss_bullet/blue_trangle.png", 600, 10};
    default:
        return {PurpleLittle, 800, 10};
    }
}

} // namespace

void BossBulletEmitS::playFire() {
    auto* flashes = add<Node>();
    for (const int x : {65, 110})
        flashes->add<Sprite>({.at = {x, -175}, .scale = 2})->run(effectFrames("effect3/get_power", 9, 14, 12));
    // Frames 9 to 14 at 12 per second last half a second, so the holder goes away as its flashes
    // end.
    flashes->run(wait(0.5f), removeSelf());
}

void BossBulletEmitS::resumeAllBullets() {
    ringCount = 0;
    // The first ring comes at once and the schedule adds one every 0.5 s, so the sixth and last is
    // due at 2.5 s.
    circleEmit();
    schedule(&BossBulletEmitS::circleEmit, 0.5f);
}

void BossBulletEmitS::circleEmit() {
    ++ringCount;
    std::size_t next = 0;
    // `next` is the place in liveBullets, while `visits` limits one tick to as many bullets as the
    // record lists.
    for (std::size_t visits = 0; visits < emitterData->bullets.size() && next < liveBullets.size(); ++visits) {
        BossBullet* bullet = liveBullets[next++];
        if (bullet->state != Waiting)
            continue;
        // A hidden bullet fires no ring, yet it is still erased with the last one.
        if (bullet->isVisible())
            fireRing(
                {.count = 10, .speed = 600, .centre = bullet->getPosition(), .radius = 150, .picture = LittleFire});
        if (ringCount >= LastRing) {
            eraseBullet(bullet);
            // Erasing moves the following bullets down by one. After index 0 is erased, the second
            // bullet sits at 0, and stepping back makes the next visit read it.
            --next;
        }
    }
    if (next == liveBullets.size() && ringCount >= LastRing)
        unschedule(&BossBulletEmitS::circleEmit);
}

void BossBulletEmitS2::playFire() {
    playEffect("sound/boss_emit_big_fire_ball.mp3");
    add<Sprite>({.at = {0, 30}})->run(effectFrames("effect3/get_power", 9, 14, 14), removeSelf());
}

void BossBulletEmitS2::bulletOver(BossBullet* bullet) {
    // A burst hides its bullet below, so a second call for the same bullet stops here.
    if (!hasBullet(bullet) || !bullet->isVisible())
        return;
    bullet->unscheduleUpdate();
    playEffect("sound/boss_big_smal_ball.mp3");
    const auto [picture, speed, radius, scale] = splintersOf(emitterData->id);
    // The number of splinters comes from the bullet's own record, the rest from the table above.
    for (BossBullet* splinter : fireRing({bullet->record.num, speed, bullet->getPosition(), radius, picture})) {
        splinter->overPosted = true;
        splinter->setScale(scale);
    }
    bullet->setVisible(false);
    bullet->setBulletState(Stopped);
}

void BossBulletEmit2::createBullet() {
    bullet_attribute shot = currentShot();
    for (const float direction : {-82.0f, -100.0f}) {
        // Both bullets keep the record's other values; its own direction is overwritten.
        shot.rotate = direction;
        fire({shot});
    }
}

void BossBulletEmitRandom::createBullet() {
    // The draws give -135 to -46 degrees for record 1047, and -150 to -31 for the slow dropping
    // bullets of 1050.
    if (isRecord({1047}))
        initBullet(fire({straight(randomNumber() % 90 - 135, 700)}));
    else if (isRecord({1050}))
        initBullet(fire({.record = straight(randomNumber() % 120 - 150, 200), .kind = DropDownBullet}));
    else
        initBullet(
            fire({straight(PlayerData::getRandomAngle(30) - 90, isRecord({1012, 1013, 1019, 1061}) ? 500 : 900)}));
}

void BossBulletEmitRandom::createPower() {
    if (isRecord({1012, 1013}))
        fireNode = add<Sprite>({.at = emitterData->start_pos, .visible = false});
}

void BossBulletEmitRandom::playFire() {
    if (shotCount == 0)
        playEffect("sound/boss_random_bullet.mp3");
    // createPower makes this sprite for records 1012 and 1013 alone.
    if (!fireNode)
        return;
    fireNode->setVisible(true);
    // The flash lasts a third of a second. Without the stop, the hide() left from an earlier shot
    // could cut a new flash short.
    fireNode->stopAllActions();
    fireNode->run(effectFrames("effect4/get_power", 1, 8, 24), hide());
}

void BossBulletEmitRandomS::resumeAllBullets() {
    // The copy keeps the loop valid while eraseBullet changes liveBullets. Bullets that are not
    // Waiting stay as they are.
    for (BossBullet* bullet : std::vector(liveBullets)) {
        if (bullet->state != Waiting)
            continue;
        if (bullet->isVisible())
            fireRing({.count = 3,
                      .speed = 800,
                      .centre = bullet->getPosition(),
                      .radius = 100,
                      .picture = "boss_bullet/normal.png"});
        eraseBullet(bullet);
    }
}

// Sweeps back and forth between two bounds in steps of 6 degrees. With time = -30, value = 30 and
// state = 4, the shots go to -30, -24 and so on up to 30, and then back to 24.
int BossBulletEmitStrafe::getAngle() {
    constexpr int StartsAtFirstBound = 4;
    constexpr int Step = 6;
    const bullet_info_ info = emitterData->info.value_or(bullet_info_{});
    // The bounds may come in either order. The braces choose the overload that returns copies; the
    // one with two arguments would return references to the temporaries.
    const auto [low, high] = std::minmax({static_cast<int>(info.time), static_cast<int>(info.value)});
    if (low == high)
        return 0;

    if (info.state == StartsAtFirstBound)
        sweepBase = static_cast<int>(info.time);
    // The turn is decided before the step, so a bound that is not a whole number of steps away is
    // passed by less than 6 degrees.
    if (sweepBase + sweepOffset >= high)
        sweepStep = -Step;
    else if (sweepBase + sweepOffset <= low)
        sweepStep = Step;
    // The angle moves one step if anything was fired since the last call, however many shots there
    // were. Without a shot, the same angle is returned again.
    if (std::exchange(stepPending, 0) > 0)
        sweepOffset += sweepStep;
    return sweepBase + sweepOffset;
}

void BossBulletEmitStrafe::createBullet() {
    fire({straight(getAngle() - 90, isRecord({1024, 1025, 1032, 1033, 1044, 1045}) ? 500 : 1000)});
    ++stepPending;
}

void BossBulletEmitStrafe::resumeAllBullets() {
    // The next volley starts from sweepBase again, and no step is owed from the last shot.
    sweepOffset = 0;
    stepPending = 0;
}

void BossBulletEmitEgg::createBullet() {
    constexpr Vec2 Arc[] = {{0, 20},   {75, 40},   {140, 80},   {200, 128}, {230, 196},
                            {-75, 40}, {-140, 80}, {-200, 128}, {-230, 196}};
    // Each of the nine bullets draws its own speed, 200 to 399, so the arc loses its shape as it
    // falls.
    for (const Vec2 offset : Arc)
        initBullet(fire({.record = straight(-90, randomNumber() % 200 + 200), .at = muzzle() + offset, .z = -1}));
}

void BossBulletEmitRotateStrafer::createBullet() {
    constexpr float WheelRadius = 180;
    // x and y of the record are fractions of the wheel's radius: (0, 1) starts the bullet 180
    // above the muzzle. The fired record is built anew from the direction and speed.
    const bullet_attribute entry = currentShot();
    BossBullet* bullet = fire({.record = straight(entry.rotate, entry.speed),
                               .kind = emitterData->name_type,
                               .at = muzzle() + Vec2{entry.x, entry.y} * WheelRadius});
    initBullet(bullet);
    bulletAction(bullet);
}

void BossBulletEmitRotateStrafer::bulletAction(BossBullet*) {
    post(event::Strafer, 1);
}

void BossBulletEmitAutoPlane::createBullet() {
    // The receiver has to read the values in this order: record id, x, y, shot number. The
    // position loses its fraction.
    post(event::AutoPlane,
         std::vector<int>{emitterData->id, static_cast<int>(getX()), static_cast<int>(getY()), shotCount});
}

void BossBulletEmitCircle::createBullet() {
    constexpr Vec2 Centre{360, 940};
    auto circle = [&](int radius, int turn, int direction) {
        for (BossBullet* bullet :
             fireRing({10, 600, Centre, static_cast<float>(radius), "boss_bullet/rotated_bullet.png", turn})) {
            // The bullets are put in Waiting and moved by runCircleAction around the centre, while
            // they spin once every half second.
            bullet->setBulletState(Waiting);
            bullet->run(forever(rotateBy(0.5f, 360)));
            bullet->runCircleAction(radius, Centre, direction);
        }
    };
    circle(200, 0, 1);
    // Ten bullets stand 36 degrees apart, so a turn of 18 sets the outer ring in the gaps of the
    // inner one. It also circles the other way.
    circle(300, 18, -1);
}

void BossBulletEmitCircleBullet::createBullet() {
    fireRing({.count = 20, .speed = 600, .centre = muzzle()});
}

void BossBulletEmitMultipleBullet::createBullet() {
    // The whole list of the record goes out in one shot. An entry gives its direction and speed;
    // its x and y are not used.
    for (const bullet_attribute& entry : emitterData->bullets)
        fire({straight(entry.rotate, entry.speed)});
}

} // namespace belmivo
