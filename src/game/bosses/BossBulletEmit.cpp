// A weapon part's firing cycle and its shots.
#include "game/bosses/BossBulletEmit.h"

#include "game/foundation/GameSound.h"
#include "game/foundation/Notifications.h"

namespace belmivo {

namespace {

/// The "state" of a record's "info".
enum InfoAction { Rotate = 1, Scale = 2, FadeIn = 3, Pulse = 4, HangFromCorner = 7 };

} // namespace

// The frame helper takes the last frame before the first, the reverse of the order here.
Action effectFrames(std::string_view effect, int first, int last, int fps) {
    return PlayerData::getFramesAnimate(fmt::format("bullet_effect/{}", effect), last, first, fps);
}

void BossBulletEmit::registerEvent() {
    observe(event::Delete, &BossBulletEmit::onEvent);
    observe(event::Over, &BossBulletEmit::bulletOver);
    observe(event::ClearBossBullet, &BossBulletEmit::clearBossBullet);
}

// Power that is not zero belongs to a volley not yet finished, so the call changes nothing. With a
// charging time, power stays 0 until powerFull.
void BossBulletEmit::getPower() {
    if (power != 0)
        return;
    playPower();
    if (isSet(emitterData->get_power))
        scheduleOnce(&BossBulletEmit::powerFull, emitterData->get_power);
    else
        power = FullPower;
}

void BossBulletEmit::beginEmit() {
    if (!isSet(emitterData->bullet_delay))
        return emitWholeVolley();
    emit(0);
    // The timer keeps calling emit after the volley is complete; canFire decides each time whether
    // a shot leaves.
    schedule(&BossBulletEmit::emit, emitterData->bullet_delay);
}

void BossBulletEmit::powerFull() {
    power = FullPower;
    // A volley without delays has no timer that would try again, so the end of the charge fires
    // it. With delays, the timer from beginEmit is already running.
    if (!isSet(emitterData->bullet_delay))
        emitWholeVolley();
}

void BossBulletEmit::emitWholeVolley() {
    // Each call moves shotCount on, so every record is fired once. Without records this fires
    // nothing.
    for (std::size_t shot = 0; shot < emitterData->bullets.size(); ++shot)
        emit(0);
}

void BossBulletEmit::emit(float) {
    if (!canFire())
        return;
    setPowerState(false, BeforeShot);
    createBullet();
    playFire();
    // Counting comes last because createBullet picks its record by shotCount, and the count may
    // end the volley.
    countShot();
}

bool BossBulletEmit::countShot() {
    // A volley lasts until both the records and num are used up. Three records with a num of 5
    // give the records 0, 1, 2, 0, 1; with a num of 2 all three are still fired.
    if (++shotCount < emitterData->bullets.size() || shotCount < emitterData->num)
        return false;
    shotCount = 0;
    power = 0;
    setPowerState(false, VolleyEnd);
    resumeBullets();
    return true;
}

void BossBulletEmit::resumeBullets() {
    if (isSet(emitterData->bullet_stop))
        scheduleOnce("resumeBullets", emitterData->bullet_stop, [this] { resumeAllBullets(); });
    else
        resumeAllBullets();
}

void BossBulletEmit::resumeAllBullets() {
    // It removes the shots for good. The list is emptied first, so nothing that runs during a
    // removal can disturb the loop, and the old list keeps each shot alive until the loop ends.
    // Stopped keeps late timers from setting a shot flying.
    for (BossBullet* bullet : std::exchange(liveBullets, {})) {
        bullet->setBulletState(Stopped);
        bullet->removeFromParent();
    }
}

void BossBulletEmit::playPower() {
    if (powerNode)
        powerNode->setVisible(true);
}

void BossBulletEmit::setPowerState(bool visible, VolleyMoment) {
    if (powerNode)
        powerNode->setVisible(visible);
}

void BossBulletEmit::createBullet() {
    const bool underBoss = emitterData->type == MissileWeapon || emitterData->type == RotateMissileWeapon;
    BossBullet* bullet = fire({.record = currentShot(), .kind = emitterData->name_type, .z = underBoss ? -1 : 0});
    initBullet(bullet);
    bulletAction(bullet);
}

bullet_attribute BossBulletEmit::currentShot() const {
    const auto& shots = emitterData->bullets;
    return shots.empty() ? straight(-90) : shots[shotCount % shots.size()];
}

BossBullet* BossBulletEmit::fire(const Shot& shot) {
    const std::string_view picture = shot.picture.empty() ? emitterData->bullet_icon : shot.picture;
    BossBullet* bullet = liveBullets.emplace_back(BossBullet::createEx(shot.record, picture, shot.kind));
    bullet->setBulletState(shot.state);
    (shot.holder ? shot.holder : bossLayer())->addChild(bullet, {.at = shot.at.value_or(muzzle()), .z = shot.z});
    return bullet;
}

std::vector<BossBullet*> BossBulletEmit::fireRing(const Ring& ring) {
    std::vector<BossBullet*> bullets;
    for (int i = 1; i <= ring.count; ++i) {
        // With a count of 8 and no turn, the shots stand at 45, 90 and so on to 360 degrees. The
        // same angle places a shot and steers it, so the ring spreads outwards.
        const bullet_attribute shot = straight(360 / ring.count * i + ring.turn, ring.speed);
        bullets.push_back(
            fire({.record = shot, .picture = ring.picture, .at = ring.centre + heading(shot.rotate) * ring.radius}));
    }
    return bullets;
}

BossBullet* BossBulletEmit::hangBeam(const bullet_attribute& record, Vec2 from, int z, int kind) {
    // As a child of the part, the beam moves along with it.
    BossBullet* beam = fire({.record = record, .kind = kind, .state = Waiting, .z = z, .holder = this});
    // The display exists only after the shot has entered the scene, so this must follow fire.
    // Anchored at its top centre, the beam hangs down from its position, which is set last to
    // override the record's offset.
    beam->display->setAnchor({0.5f, 1});
    beam->setPosition(from);
    beam->setVisible(false);
    return beam;
}

Rect BossBulletEmit::columnUnder(Vec2 top, float width) {
    // A top of (300, 900) and a width of 80 give a left edge at 260 and a column one screen height
    // tall below 900.
    return {top.x - width / 2, top.y - visibleSize().height, width, visibleSize().height};
}

void BossBulletEmit::initBullet(BossBullet* bullet) const {
    if (!emitterData->info)
        return;
    const auto [state, time, value, origin] = *emitterData->info;
    switch (state) {
    case Rotate:
        return bullet->run(rotateBy(time, value));
    case Scale:
        // With a time the shot grows from origin to value; without one it has its final size at
        // once.
        bullet->setScale(isSet(time) ? origin : value);
        return bullet->run(scaleTo(time, value));
    case FadeIn:
        bullet->display->setOpacity(0);
        return bullet->display->run(fadeIn(time));
    case Pulse:
        return bullet->run(forever(scaleTo(time, value), scaleTo(time, isSet(origin) ? origin : 0.3f)));
    case HangFromCorner:
        return bullet->display->setAnchor({0, 1});
    }
}

void BossBulletEmit::showSight(const Node& fighter, std::string_view picture) {
    playEffect("sound/boss_lock_target.mp3");
    // The sight hangs on the fighter's parent, so it stays where the fighter was when the lock
    // began. The fighter must have a parent.
    auto* sight = fighter.getParent()->add<Sprite>({.at = fighter.getPosition(), .z = 1001, .scale = 3.5f}, picture);
    sight->setOpacity(0);
    sight->run(spawn(fadeTo(SightSeconds, 90), scaleTo(SightSeconds, 0.4f)), wait(0.3f), fadeOut(0.2f), removeSelf());
}

void BossBulletEmit::bulletOver(BossBullet*) {
    logInfo("bullet is over !!!");
}

void BossBulletEmit::clearBossBullet() {
    // The shots are only hidden: they stay in the list and keep flying.
    for (BossBullet* bullet : liveBullets)
        bullet->setVisible(false);
}

void BossBulletEmit::eraseAllBullets() {
    unscheduleAll();
    stopAllActions();
    // The qualified call runs this class's removal even where a subclass overrides it.
    if (emitterData->type == WarningMissileWeapon && !liveBullets.empty())
        hp = 0; // Its missiles still drop, harmlessly, under their markers.
    else
        BossBulletEmit::resumeAllBullets();
}

void BossBulletEmit::stopAllBullets() {
    // A waiting shot halts because update moves only flying ones, but its own delay timer can
    // still set it off.
    for (BossBullet* bullet : liveBullets)
        bullet->setBulletState(Waiting);
}

bool BossBulletEmit::hasBullet(const BossBullet* bullet) const {
    // The list is searched first, so a pointer that is not in it is never read.
    return std::ranges::count(liveBullets, bullet, &Ptr<BossBullet>::get) > 0 && bullet->state != Stopped;
}

void BossBulletEmit::eraseBullet(BossBullet* bullet) {
    // A shot of another part is not in this list and is left alone.
    if (std::erase(liveBullets, bullet) > 0)
        bullet->removeFromParent();
}

bool BossBulletEmit::isLaser() const {
    return emitterData->type == LaserWeapon;
}

} // namespace belmivo
