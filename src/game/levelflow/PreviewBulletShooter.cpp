/*
 * Plays the weapons of a fighter and its wingman on a preview page by scheduling member functions
 * as repeating patterns. Each start aims at the page, which clears the beams and counters, and
 * then schedules one or two patterns for the fighter and at most one for the wingman. Volleys
 * become bullet nodes that the page owns and that move by themselves, while beams are sprites kept
 * through weak pointers until they are removed. Starting doesn't stop earlier patterns, so
 * stopShoot() has to come first when the weapons change.
 */
#include "game/levelflow/PreviewBulletShooter.h"

#include "game/foundation/UserDataManager.h"
#include "game/player/Arsenal.h"
#include "game/player/FireTables.h"
#include "game/player/Wingman.h"

namespace belmivo {

using namespace arsenal;

namespace {

using Self = PreviewBulletShooter;

/// The fighter's place on a page.
constexpr Vec2 Origin{340, 300};
// The part of the dark fighter's beam that can be seen. Whatever scrolls outside it is cut off.
constexpr Size BeamWindow{200, 500};
constexpr float VolleySeconds = 0.3f;
// Units per tick and not per second, as bullets move by a fixed step.
constexpr float SlowSpeed = 10;
constexpr int BelowFighter = -1;

// The node may already have gone with its page, in which case only the pointer is cleared.
template <class T>
void discard(Weak<T>& node) {
    if (node)
        node->removeFromParent();
    node = nullptr;
}

} // namespace

void PreViewBullet::update(float) {
    // A shot going straight up at speed 10 from y 400 is at 600 after 20 ticks and is removed on
    // the next one, at 610.
    setPosition(getPosition() + moveSpeed);
    if (getY() > 600 || getX() < 0 || getX() > 500)
        removeFromParent();
}

void PreviewBulletShooter::shootFirstPageBullet(Node* page) {
    startWorn(page, Fire::Normal);
}

void PreviewBulletShooter::firstPageRampage(Node* page) {
    startWorn(page, Fire::Rampage);
}

void PreviewBulletShooter::shootPreviewBullet(Node* page, int k) {
    startPage(page, k, Fire::Normal);
}

void PreviewBulletShooter::shootRampage(Node* page, int k) {
    startPage(page, k, Fire::Rampage);
}

void PreviewBulletShooter::startWorn(Node* page, Fire kind) {
    aimAt(page);
    // Taking away the default fighter's id leaves the model number, 0 for the default fighter
    // itself.
    startFighter(userDataManager().getCurArmouredId() - DefaultArmouredId, kind);
    shootFirstPageWingmanBullet(userDataManager().getCurWingmanId());
}

void PreviewBulletShooter::startPage(Node* page, int k, Fire kind) {
    aimAt(page);
    // A page without a model is still aimed at, but nothing is scheduled for it.
    if (k < 1 || k > ModelsPerKind)
        return;
    startFighter(k, kind);
    shootFirstPageWingmanBullet(equipmentId(WingmanKind, k));
}

void PreviewBulletShooter::aimAt(Node* page) {
    // Beams stand on the page they were made for, so they must go before the aim moves. Setting
    // the counters to 0 makes each preview begin at the same step.
    removeLaser();
    targetPage = page;
    counterA = counterB = 0;
}

void PreviewBulletShooter::startFighter(int model, Fire kind) {
    constexpr Pattern normal[]{&Self::shootArmoured_0_MiddleBullet, &Self::shootArmoured_1_MiddleBullet,
                               &Self::shootArmoured_2_MiddleBullet, &Self::shootArmoured_3_MiddleBullet,
                               &Self::shootArmoured_4_MiddleBullet, &Self::shootArmoured_5_MiddleBullet};
    // There is one entry fewer than for normal fire, because model 5 has a standing beam instead
    // of volleys. It must be handled before this table is indexed.
    constexpr Pattern rampage[]{&Self::armoured_0_rampage, &Self::armoured_1_rampage_middle, &Self::armoured_2_rampage,
                                &Self::armoured_3_rampage, &Self::armoured_4_rampage};
    if (model < 0 || model > ModelsPerKind)
        return;
    if (kind == Fire::Normal) {
        every(VolleySeconds, normal[model]);
        // Fighter 1 runs two patterns side by side. They use different counters, so neither
        // disturbs the other's steps.
        if (model == 1)
            every(0.1f, &Self::shootArmoured_1_SideBullet);
    } else if (model == 5) {
        armoured_5_rampage();
    } else {
        every(VolleySeconds, rampage[model]);
        if (model == 1)
            every(VolleySeconds, &Self::armoured_1_rampage_side);
    }
}

void PreviewBulletShooter::shootFirstPageWingmanBullet(int id) {
    // An id that matches no case, such as 0 for no wingman, schedules nothing.
    switch (id) {
    case Wingman::LaserId:
        // The beams are made once, and the pattern then only makes them flash.
        addLaserToPage();
        return every(1, &Self::shootWingman_1_bullet);
    case Wingman::FireId:
        return every(0.1f, &Self::shootWingman_2_bullet);
    case Wingman::IceId:
        return every(VolleySeconds, &Self::shootWingman_3_bullet);
    case Wingman::LightId:
        return every(VolleySeconds, &Self::shootWingman_4_bullet);
    case Wingman::DarkId:
        return every(0.1f, &Self::shootWingman_5_bullet);
    }
}

void PreviewBulletShooter::every(float seconds, Pattern pattern) {
    // A pattern that is started again keeps its beat.
    if (!isScheduled(pattern))
        schedule(pattern, seconds);
}

void PreviewBulletShooter::stopShoot() {
    // This also stops update(), which scrolls the dark fighter's beam.
    unscheduleAll();
    removeLaser();
}

void PreviewBulletShooter::removeLaser() {
    // The strips are children of the clipping node, so they are discarded before it.
    std::ranges::for_each(beamSprites, discard<Sprite>);
    std::ranges::for_each(beamStrips, discard<Sprite>);
    discard(beamClip);
}

void PreviewBulletShooter::fire(float speed, Volley volley, int z) {
    // The page is held weakly, and a pattern may still be due after it has gone.
    if (!targetPage)
        return;
    forEachShot(volley, [&](const Shot& shot) {
        auto* bullet = targetPage->add<PreViewBullet>({.at = Origin + shot.offset, .z = z, .rotation = shot.rotation},
                                                      shot.picture);
        // The course gives the direction, and the speed turns it into the step for one tick.
        bullet->setMoveSpeed(shot.course * speed);
        bullet->scheduleUpdate();
    });
}

void PreviewBulletShooter::shootArmoured_0_MiddleBullet() {
    fire(normalBullet[5], {bolt(0, 100)});
}

void PreviewBulletShooter::shootArmoured_1_MiddleBullet() {
    fire(SlowSpeed, {barb(0, 100)});
    // The centre shot is fired each time, while the needles join in only at step 2 of the cycle.
    if (stepCycle(counterA, 2) == 2)
        fire(SlowSpeed, {needle.pair(-25, 80)});
}

void PreviewBulletShooter::shootArmoured_1_SideBullet() {
    // Called every 0.1 seconds, but most calls only move the counter on. The pair is fired at step
    // 0.
    if (stepCycle(counterB, 9) == 0)
        fire(noAttributeBullet[6], flankPair);
}

void PreviewBulletShooter::shootArmoured_2_MiddleBullet() {
    fire(fireBullet[6], {spark.pair(-30, 60), spark.pair(-15, 70), bigFireball(0, 80)}, BelowFighter);
}

void PreviewBulletShooter::shootArmoured_3_MiddleBullet() {
    fire(iceBullet[6], iceTrio);
}

void PreviewBulletShooter::shootArmoured_4_MiddleBullet() {
    fire(SlowSpeed, {ray(0, 80)}, BelowFighter);
    if (stepCycle(counterA, 1) == 0)
        fire(SlowSpeed, {ray.pair(-15, 30)}, BelowFighter);
}

void PreviewBulletShooter::shootArmoured_5_MiddleBullet() {
    fire(darkBullet[6], darkTrio);
}

void PreviewBulletShooter::armoured_0_rampage() {
    fire(normalBullet[9], normalRampage);
}

void PreviewBulletShooter::armoured_1_rampage_middle() {
    // The step picks which volley of the storm is fired, so the cycle's limit must stay within the
    // table.
    fire(noAttributeBullet[9], railStorm[stepCycle(counterA, 2)]);
}

void PreviewBulletShooter::armoured_1_rampage_side() {
    fire(noAttributeBullet[9], flankStorm);
}

void PreviewBulletShooter::armoured_2_rampage() {
    fire(fireBullet[8], fireStorm, BelowFighter);
}

void PreviewBulletShooter::armoured_3_rampage() {
    fire(iceBullet[9], iceStorm, BelowFighter);
}

void PreviewBulletShooter::armoured_4_rampage() {
    // One ray in the middle and five pairs further down, each pair below the first turned further
    // outward, from 10 to 25.
    fire(lightBullet[9],
         {sunRay(0, 260), sunRay.pair(-16, 225), sunRay.pair(-30, 188).aimed(-10), sunRay.pair(-35, 155).aimed(-15),
          sunRay.pair(-36, 124).aimed(-20), sunRay.pair(-33, 87).aimed(-25)},
         BelowFighter);
}

void PreviewBulletShooter::armoured_5_rampage() {
    // The strips are added to the clipping node, so it has to exist first.
    addHeroLaserClippingNode();
    const auto strip = [this](float y) {
        return beamClip->add<Sprite>({.at = {BeamWindow.width / 2, y}, .z = -1, .anchor = {0.5f, 0}}, beamPicture);
    };
    // The two strips start 495 apart, half of the 990 that update() moves a strip back by, so they
    // take turns without the gap changing.
    beamStrips = {strip(-340), strip(155)};
    scheduleUpdate();
}

void PreviewBulletShooter::addHeroLaserClippingNode() {
    const auto stencil = create<DrawNode>();
    stencil->drawRect({{}, BeamWindow});
    beamClip = targetPage->add<ClippingNode>({.at = Origin, .z = BelowFighter, .anchor = {0.5f, 0}}, stencil);
    // The anchor works on this size. It centres the window on the fighter, from x 240 to 440, with
    // its lower edge at y 300.
    beamClip->setContentSize(BeamWindow);
}

void PreviewBulletShooter::update(float) {
    for (Sprite* strip : beamStrips) {
        if (!strip)
            continue;
        const float y = strip->getY() + 20;
        // The upper strip goes from 155 to 515 in 18 ticks and is put back to -475. The other is
        // then at 20, still 495 away.
        strip->setY(y >= BeamWindow.height ? y - 990 : y);
    }
}

void PreviewBulletShooter::addLaserToPage() {
    if (!targetPage)
        return;
    const auto beam = [this](std::string_view picture, Vec2 offset, float stretch) {
        auto* sprite = targetPage->add<Sprite>({.at = Origin + offset, .anchor = {0.5f, 0}}, picture);
        // A width of 0 keeps the beam unseen until shootWingman_1_bullet() widens it.
        sprite->setScale(0, stretch);
        return sprite;
    };
    beamSprites = {beam(wingmanBeamBase, {-152, 20}, 1), beam(wingmanBeamBody, {-152, 100}, 2),
                   beam(wingmanBeamBase, {148, 20}, 1), beam(wingmanBeamBody, {148, 100}, 2)};
}

void PreviewBulletShooter::shootWingman_1_bullet() {
    for (Sprite* beam : beamSprites) {
        if (!beam)
            continue;
        // Each call opens the beam to full width and lets it close within half a second, so at one
        // call per second it is dark half the time. The height is kept, as the body is stretched
        // to 2.
        beam->setScaleX(1);
        beam->run(scaleTo(0.5f, 0, beam->getScaleY()));
    }
}

void PreviewBulletShooter::shootWingman_2_bullet() {
    // Steps 0, 1 and 2 fan the pair by 0, -2 and -4. Step 3 fires nothing, which leaves a gap
    // between bursts.
    if (const int step = stepCycle(counterB, 3); step < 3)
        fire(SlowSpeed, {wingmanFire.pair(-150, 80).fanned(static_cast<float>(-2 * step))});
}

void PreviewBulletShooter::shootWingman_3_bullet() {
    fire(SlowSpeed, {wingmanShard.pair(-150, 80)});
}

void PreviewBulletShooter::shootWingman_4_bullet() {
    // 0.5774 is the tangent of 30 degrees, so the shots fly the way their pictures are turned.
    fire(SlowSpeed, {wingmanRay.pair(-130, 80).turned(30, {0.5774f, 1})});
}

void PreviewBulletShooter::shootWingman_5_bullet() {
    // The fan opens from 15 at step 0 to 45 at step 15, and then starts over.
    fire(SlowSpeed, {wingmanFang.pair(-150, 80).fanned(static_cast<float>(15 + 2 * stepCycle(counterB, 15)))});
}

} // namespace belmivo
