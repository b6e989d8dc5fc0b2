/*
 * Runs a light attack in two steps: createBullet moves `stage` on by one and picks the beam that
 * belongs to it. The steps also move the parent, down 300 in lightPower, up 150 after the narrow
 * beam and up 150 during the giant one, so a full cycle ends where it began. `beam` holds the
 * latest beam for cleanup, while the floor of light is built once and afterwards hidden and
 * restacked. resumeAllBullets or eraseAllBullets has to bring `stage` back to Idle before the next
 * cycle.
 */
#include "game/bosses/weapons/BossBulletEmitBigLight.h"

#include "game/foundation/foundation.h"

namespace belmivo {

namespace {

constexpr Size GiantHitSize{360, 1600};
constexpr Size Window{720, 850};

} // namespace

void BossBulletEmitBigLight::createBullet() {
    ++stage;
    lightPower();
    if (stage == NarrowBeam) {
        playLaser1();
    } else if (stage == GiantBeam) {
        playLaser2();
        createFloor();
        schedule(&BossBulletEmitBigLight::playFloor, 0.1f);
    }
}

void BossBulletEmitBigLight::lightPower() {
    if (stage == GiantBeam)
        return;
    if (!chargeSprite)
        chargeSprite = add<Sprite>({.at = {-5, -80}, .z = 1, .scale = 2});
    chargeSprite->setVisible(false);
    // Sixteen frames at 10 per second follow the one-second wait, so the charge is hidden again
    // after 2.6 s.
    chargeSprite->run(wait(1), show(), effectFrames("effect13/a", 1, 16, 10), hide());
    getParent()->run(moveBy(1, {0, -300}));
}

void BossBulletEmitBigLight::playLaser1() {
    BossBullet* narrow = hangBeam(straight(-90), {emitterData->start_pos.x, 10}, -1);
    beam = narrow;
    narrow->announce(columnUnder(narrow->getPosition(), narrow->hitSize.width));
    narrow->display->setScale(1, 2);
    // The beam strikes at 1.6 + 0.4 = 2 s, just as the parent starts to rise, and has narrowed to
    // nothing by 2.8 s.
    narrow->display->run(
        wait(1.6f), playingEffect("sound/boss_little_laser.mp3"), wait(0.4f), [narrow] { narrow->strike(); },
        scaleTo(0.8f, 0, 2),
        [this, narrow] {
            post(event::BigLightAction, int{NarrowBeam});
            // What is left of it stands for the giant beam to come.
            narrow->announce(columnUnder(narrow->getPosition(), GiantHitSize.width));
        });
    getParent()->run(wait(2), moveBy(0.2f, {0, 150}));
}

void BossBulletEmitBigLight::playLaser2() {
    // A narrow beam hidden by clearBossBullet is erased here, before `beam` is pointed at the
    // giant one.
    if (beam && !beam->isVisible())
        eraseBullet(beam);
    BossBullet* giant = hangBeam(straight(-90), {emitterData->start_pos.x, 80}, -1);
    beam = giant;
    playEffect("sound/boss_2_laser.mp3");
    giant->setPicture("boss_bullet/big_light.png");
    giant->hitSize = GiantHitSize;
    giant->display->setScaleY(10);
    createBigLightAction();
    head = add<Sprite>({.at = {0, -25}, .z = -2}, "boss_bullet/head.png");
    head->run(wait(3), scaleTo(0.2f, 0, 1), removeSelf());

    auto ignite = [this, giant] {
        giant->strike();
        // The && leaves guidePending untouched until the guide step matches, and the exchange then
        // lets the event out once per object.
        if (userData().guideStep == GuideFirstBattle && std::exchange(guidePending, false))
            post(event::GuideLaser);
    };
    auto burnOut = [this] {
        clipper->setVisible(false);
        post(event::BigLightAction, int{GiantBeam});
    };
    giant->display->run(ignite, wait(3), burnOut, scaleTo(0.2f, 0, 10), [this, giant] { eraseBullet(giant); });
    getParent()->run(moveBy(3, {0, 150}));
}

void BossBulletEmitBigLight::createBigLightAction() {
    // The last circle (n = 6) starts at 2.4 s and fades by 3.2 s, when the giant beam has finished
    // its 3 + 0.2 s.
    for (int n = 0; n < 7; ++n) {
        add<Sprite>({.at = {0, -50}, .visible = false}, "boss_bullet/light_circle.png")
            ->run(wait(0.4f * static_cast<float>(n)), show(),
                  spawn(moveBy(0.8f, {0, 400}), scaleTo(0.8f, 1.5f), fadeOut(0.8f)), removeSelf());
    }
}

void BossBulletEmitBigLight::createFloor() {
    // Later cycles reuse the window and its pieces, which burnOut or clearBossBullet has hidden.
    if (floorNode) {
        clipper->setVisible(true);
        return resetClip();
    }
    createClip();
    floorNode = clipper->add<Node>();
    for (int i = 0; i < 3; ++i) {
        Sprite* piece = floorPieces.emplace_back(floorNode->add<Sprite>({.z = 2}, "boss_bullet/big_light_front.png"));
        piece->setScaleX(0.8f);
        piece->setOpacity(60);
    }
    stackFloor(800);
}

void BossBulletEmitBigLight::stackFloor(float top) {
    // playFloor has scrolled the node down, so it must return to the origin before the pieces get
    // their starting heights.
    floorNode->setPosition({});
    for (Sprite* piece : floorPieces) {
        piece->setY(top);
        top -= piece->getContentSize().height;
    }
}

void BossBulletEmitBigLight::createClip() {
    clipper = add<ClippingNode>({.at = {0, -810}, .z = 2}, createStencil().get());
    clipper->setContentSize(Window);
}

Ptr<DrawNode> BossBulletEmitBigLight::createStencil() const {
    auto stencilNode = create<DrawNode>();
    const float below = visibleSize().height - DesignHeight; // a tall screen would show the window's lower edge
    // The extra height is added below: the top edge stays at -below + 850 + below = 850.
    stencilNode->drawRect({-Window.width / 2, -below, Window.width, Window.height + below}, {166, 166, 166});
    return stencilNode;
}

void BossBulletEmitBigLight::playFloor(float seconds) {
    floorNode->setY(floorNode->getY() - 1000 * seconds);
    // A tick of 0.1 s sinks the floor by 100. Once the lowest piece is at -400 or less it goes
    // above the top one, and the rotation keeps the list ordered from the top, as the next check
    // needs.
    if (floorNode->getY() + floorPieces.back()->getY() > -400)
        return;
    floorPieces.back()->setY(floorPieces.front()->getY() + 600);
    std::rotate(floorPieces.begin(), floorPieces.end() - 1, floorPieces.end());
}

void BossBulletEmitBigLight::resumeAllBullets() {
    stage = Idle;
    unschedule(&BossBulletEmitBigLight::playFloor);
    // The loop walks a copy because eraseBullet takes entries out of liveBullets. Beams whose
    // display is still animating are left alone.
    for (BossBullet* spent : std::vector(liveBullets)) {
        if (!spent->display->hasActions())
            eraseBullet(spent);
    }
}

void BossBulletEmitBigLight::clearBossBullet() {
    for (Node* light : std::initializer_list<Node*>{chargeSprite, beam, head, clipper}) {
        if (light)
            light->setVisible(false);
    }
}

void BossBulletEmitBigLight::eraseAllBullets() {
    BossBulletEmit::eraseAllBullets();
    clearBossBullet();
    // The charge's sequence contains show(), which would bring the sprite back after it was
    // hidden.
    if (chargeSprite)
        chargeSprite->stopAllActions();
    if (std::exchange(stage, Idle) == NarrowBeam)
        getParent()->run(moveBy(1, {0, 150})); // The rise that the giant beam would have brought.
}

} // namespace belmivo
