/*
 * Fires beams by showing, arming and disarming bullets that stay in place. BossBulletEmitLaser and
 * BossBulletEmitLaser2 build their bullets on entering and reuse them, while the other two classes
 * hang a new beam for each shot. In the reusing classes emit runs the volley and calls
 * resumeBullets until resumeAllBullets sets volleyDone and drops the power to 0; the flag is
 * cleared once canFire returns false. The times in the action sequences line up the warning, the
 * strike and the moment a beam turns harmless.
 */
#include "game/bosses/weapons/LaserWeapons.h"

#include "game/foundation/GameSound.h"

namespace belmivo {

namespace {

constexpr const char* LaserSound = "sound/boss_little_laser.mp3";
constexpr float SegmentHeight = 64;
constexpr float ColumnOffset = 15;

Action strikes(BossBullet* beam) {
    return [beam] { beam->strike(); };
}

// An empty hit size makes the beam harmless while it is still on screen, narrowing away.
Action disarms(BossBullet* beam) {
    return [beam] { beam->hitSize = {}; };
}

Action hides(BossBullet* beam) {
    return [beam] { beam->setVisible(false); };
}

} // namespace

void BossBulletEmitLaser::onEnter() {
    BossBulletEmit::onEnter();
    // The order matters: laserNode hangs under the clipper, createLaser needs laserNode as its
    // holder, and createStencil draws on the node made by createClipper.
    createClipper();
    laserNode = clipper->add<Node>();
    createLaser(leftSegments, -ColumnOffset);
    createLaser(rightSegments, ColumnOffset);
    createStencil(stencilNode, -ColumnOffset);
    createStencil(stencilNode, ColumnOffset);
}

void BossBulletEmitLaser::createClipper() {
    const auto stencil = create<DrawNode>();
    // The member is a plain pointer, so once the local Ptr is gone it relies on the clipper to
    // keep the stencil alive.
    stencilNode = stencil;
    clipper = add<ClippingNode>({.visible = false}, stencilNode);
}

void BossBulletEmitLaser::createStencil(DrawNode* stencil, float dx) const {
    stencil->drawRect(columnUnder(emitterData->start_pos + Vec2{dx, 0}, 20), {166, 166, 166});
}

void BossBulletEmitLaser::createLaser(Column& column, float dx) {
    // Segments are stacked from the muzzle down, which puts the top one at the front of the
    // column. A visible height of 1280 gives 1280 / 64 = 20 of them.
    for (float drop = 0; drop < visibleSize().height; drop += SegmentHeight) {
        const Vec2 at = emitterData->start_pos + Vec2{dx, -drop};
        column.push_back(fire({.record = straight(-90), .state = Waiting, .at = at, .holder = laserNode}));
        column.back()->setScaleX(0.4f);
    }
}

void BossBulletEmitLaser::emit(float seconds) {
    if (!canFire()) {
        volleyDone = false;
        return;
    }
    // The hidden clipper marks the first update of a volley, so the sound plays once and not on
    // each update.
    if (!clipper->isVisible()) {
        playEffect("sound/boss_little_laser1.mp3");
        clipper->setVisible(true);
        for (BossBullet* segment : liveBullets)
            segment->setVisible(true); // A bomb may have hidden it in the last volley.
    }
    // scrollTime runs on across volleys. Each wrap raises a segment within laserNode, and starting
    // again from 0 would lift the whole column by the distance already scrolled.
    scrollTime += seconds;
    laserNode->setY(laserBaseY - 500 * scrollTime);
    resetLaser(leftSegments);
    resetLaser(rightSegments);
    if (!volleyDone)
        resumeBullets();
}

void BossBulletEmitLaser::resetLaser(Column& column) const {
    // One segment wraps per call. At 500 units a second, 64 units take 0.128 s, which is longer
    // than a normal frame, so the column keeps up.
    BossBullet* lowest = column.back();
    if (lowest->toBattle(lowest->getPosition()).y + emitterData->start_pos.y >= -SegmentHeight / 2)
        return;
    lowest->setY(column.front()->getY() + SegmentHeight);
    std::rotate(column.begin(), column.end() - 1, column.end());
}

Hazard BossBulletEmitLaser::hazardOf(BossBullet& segment) const {
    Hazard hazard = BossBulletEmit::hazardOf(segment);
    // With the muzzle at 900, a box that starts at 880 and is 64 high is cut to 20.
    hazard.box.height = std::min(hazard.box.height, muzzle().y - hazard.box.y); // Above the muzzle it is clipped away.
    return hazard;
}

void BossBulletEmitLaser::resumeAllBullets() {
    // The segments are hidden through their clipper and kept for the next volley.
    clipper->setVisible(false);
    volleyDone = true;
    power = 0;
}

// The base onEnter is not called, so the charge sprites and the hit points have to be set up here.
void BossBulletEmitLaser2::onEnter() {
    createLaser();
    createPower();
    hp = static_cast<float>(emitterData->hp);
}

void BossBulletEmitLaser2::createLaser() {
    for (const int x : {43, 77}) {
        BossBullet* beam = hangBeam(straight(-90), {x, 55});
        // The picture is stretched to the beam's height: 800 over a picture 100 high gives 8. The
        // lower limit of 1 avoids a division by zero when the picture has no height.
        beam->setScale(0.7f, getHeight(beam) / std::max(beam->display->getContentSize().height, 1.0f));
        beam->hitSize = {10, 854};
    }
}

void BossBulletEmitLaser2::createPower() {
    chargeLeft = add<Sprite>({.at = {45, 32}, .scale = 1.2f});
    chargeRight = add<Sprite>({.at = {75, 32}, .scale = 1.2f});
    warnLeft = createLine(45);
    warnRight = createLine(75);
}

Sprite* BossBulletEmitLaser2::createLine(float x) {
    auto* line = add<Sprite>({.at = {x, 82}, .anchor = {0.5f, 1}, .visible = false}, "boss_bullet/warning_line.png");
    line->setScaleY(2);
    line->setOpacity(0);
    // The blinking goes on while the line is hidden; playFire just switches its visibility.
    line->run(forever(fadeIn(0.1f), fadeOut(0.1f)));
    return line;
}

void BossBulletEmitLaser2::emit(float) {
    if (!canFire()) {
        volleyDone = false;
        return;
    }
    // The exchange lets the beams and the charge start once per volley, until resumeAllBullets
    // clears `firing`.
    if (!std::exchange(firing, true)) {
        playLaser();
        playFire();
    }
    if (!volleyDone)
        resumeBullets();
}

void BossBulletEmitLaser2::playFire() {
    playEffect(LaserSound);
    for (const auto& [charge, line] : {std::pair{chargeLeft, warnLeft}, {chargeRight, warnRight}}) {
        charge->stopAllActions();
        charge->setVisible(true);
        line->setVisible(true);
        // Twenty frames at 48 per second take about 0.42 s, so the warning line goes out just
        // after the beams strike at 0.4 s. The capture is spelled out because a structured binding
        // cannot be captured by its plain name before C++20.
        charge->run(effectFrames("effect2/get_power", 1, 20, 48), hide(), [line = line] { line->setVisible(false); });
    }
}

void BossBulletEmitLaser2::playLaser() {
    for (BossBullet* beam : liveBullets) {
        beam->announce(columnUnder(beam->getPosition(), 5));
        auto arm = [beam] {
            // The previous flash ended with the display's width at 0, so it has to be restored
            // before the beam can be seen again.
            beam->display->setScaleX(0.7f);
            beam->hitSize = {5, 1708};
        };
        // The beam strikes at 0.4 s, turns harmless at 0.7 s and is hidden at 1.2 s.
        beam->display->run(wait(0.4f), strikes(beam), arm, wait(0.3f), disarms(beam), scaleTo(0.5f, 0, 1), hides(beam));
    }
}

void BossBulletEmitLaser2::resumeAllBullets() {
    setBulletsVisible(false);
    volleyDone = true;
    firing = false;
    power = 0;
}

void BossBulletEmitLaser2::setBulletsVisible(bool visible) {
    for (BossBullet* beam : liveBullets)
        beam->setVisible(visible);
}

void BossBulletEmitLaser2::resetLaser() {
    for (BossBullet* beam : liveBullets)
        beam->setScaleX(0.7f);
}

void BossBulletEmitLockLaser::createBullet() {
    if (isFixed()) {
        // Any point along the heading will do, since the beam takes its direction from the bearing
        // between the muzzle and this point.
        aimPoint = muzzle() + heading(currentShot().rotate);
    } else {
        createLock();
        playEyeAction();
    }
    BossBullet* beam = hangBeam(straight(bearing(muzzle(), aimPoint)), emitterData->start_pos, isFixed() ? -1 : 0);
    beam->laserEnd = aimPoint;
    playLaser(beam);
}

void BossBulletEmitLockLaser::createLock() {
    showSight(*target, "boss_bullet/lock.png");
    // The target's position is taken once. The beam strikes half a second later, which leaves time
    // to move out of its way.
    aimPoint = target->getPosition();
}

void BossBulletEmitLockLaser::playEyeAction() {
    if (!eye) {
        eye = add<Sprite>({.at = emitterData->start_pos}, "bullet_effect/effect12/eye.png");
        eye->setOpacity(0);
    }
    eye->run(fadeIn(0.3f), fadeOut(0.5f));
}

void BossBulletEmitLockLaser::playLaser(BossBullet* beam) {
    beam->announce({beam->getPosition(), {}});
    beam->display->setScale(isFixed() ? 0.3f : 1, 2);
    if (!isRecord({1052, 1053, 1054}))
        beam->run(wait(0.05f), playingEffect(LaserSound));
    // The beam hurts from 0.5 s to 0.7 s, then narrows and is hidden at 0.9 s.
    beam->display->run(
        wait(0.5f), strikes(beam), wait(0.2f), disarms(beam), [beam] { beam->setBulletState(Stopped); },
        scaleTo(0.2f, 0, 2), hides(beam));
}

void BossBulletEmitLockLaser::resumeAllBullets() {
    BossBulletEmit::resumeAllBullets();
    power = 0;
    // getLaserDstPos returns this point, so between volleys it reports the origin and not the last
    // target.
    aimPoint = {};
}

void BossBulletEmitSingleLight::createBullet() {
    playLaser(hangBeam(currentShot(), emitterData->start_pos, -1, emitterData->name_type));
}

void BossBulletEmitSingleLight::playLaser(BossBullet* beam) {
    playEffect(LaserSound);
    const bool blue = isRecord({1040});
    beam->display->setScale(blue ? 0.5f : 0.3f, 2);
    // The ball reaches full size after one second, which is when the beam strikes.
    add<Sprite>({.scale = 0}, blue ? "boss_bullet/blue_little.png" : "boss_bullet/red_little.png")
        ->run(scaleTo(1, 2), removeSelf());
    beam->announce(columnUnder(beam->getPosition(), beam->getRect(BossBullet::BeamRect).width));
    beam->run(wait(1), strikes(beam), wait(0.2f), disarms(beam), scaleTo(0.6f, 0, 1.4f), hide());
}

} // namespace belmivo
