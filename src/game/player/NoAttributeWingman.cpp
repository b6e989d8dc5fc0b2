/*
 * A beam is a base and a body sprite whose widths are animated inside a clipping node, with a head
 * sprite outside it. A timer starts both flickers and turns the laser on; the end of the base's
 * flicker turns it off again. In between, the laser's rectangle can be read and the beam cut to a
 * length, which redraws the stencil and moves the head.
 */
#include "game/player/NoAttributeWingman.h"

#include "game/player/Arsenal.h"

namespace belmivo {

namespace {

constexpr Size LaserBox{50, 1280};
enum BeamPart { Base, Body };

Frames beamPictures(int part) {
    return findPictures(fmt::format("bullet/wingman_bullet_1_%d_{}.png", part), 1, 3);
}

/// Shows a part of the beam in each of its three pictures, narrowing each time and at last to nothing.
Action flicker(Sprite* sprite, int part) {
    const Frames pictures = beamPictures(part);
    const auto widen = [sprite](const SpriteFrame* picture) {
        return [=] {
            sprite->setFrame(picture);
            sprite->setScaleX(1);
        };
    };
    // The height scale is read when the sequence is built, so the body keeps its stretch of 6
    // while its width shrinks.
    const auto narrow = [sprite](float width) { return scaleTo(0.15f, width, sprite->getScaleY()); };
    // The first picture is set at once, since the sequence starts with a narrowing; three of these
    // at 0.15 s make a beam of 0.45 s.
    widen(pictures[0])();
    return sequence(narrow(0.5f), widen(pictures[1]), narrow(0.5f), widen(pictures[2]), narrow(0));
}

} // namespace

void NoAttributeWingman::init(int wingmanId, HeroBulletLayer* layer, int wingmanSide) {
    Wingman::init(wingmanId, layer, wingmanSide);
    const Size window{100, visibleSize().height};
    clip = add<ClippingNode>({.z = -1, .anchor = {0.5f, 0}, .visible = false});
    clip->setContentSize(window);
    clip->setStencil(stencil = create<DrawNode>());
    stencil->drawRect({{}, window});
    beamBase = clip->add<Sprite>({.at = {49, 78}, .anchor = {0.5f, 1}}, arsenal::wingmanBeamBase);
    beamBase->setScaleX(0);
    beamBody = clip->add<Sprite>({.at = {49, 75}, .anchor = {0.5f, 0}}, arsenal::wingmanBeamBody);
    beamBody->setScale(0, 6);
    beamHead = add<Sprite>({.at = {0, window.height}}, "bullet/wingman_laser_head_1.png");
    shootBullet();
}

void NoAttributeWingman::shootBullet() {
    schedule(&NoAttributeWingman::shootNoAttributeBullet, 4.0f);
}

void NoAttributeWingman::shootNoAttributeBullet() {
    beamBase->run(flicker(beamBase, Base), [this] {
        laserOn = false;
        clip->setVisible(false);
        beamHead->setY(visibleSize().height);
    });
    beamBody->run(flicker(beamBody, Body));
    clip->setVisible(true);
    laserOn = true;
}

Rect NoAttributeWingman::getLaserRect() const {
    return {getBattlePosition() - LaserBox.at(0.5f, 0), LaserBox};
}

void NoAttributeWingman::setLaserLength(Vec2 end) {
    // Turns the point into a height above the wingman: with the wingman at 200 and the end at 900,
    // the beam is 700 long.
    const float length = end.y - getBattlePosition().y;
    stencil->clear();
    stencil->drawRect({0, 0, 200, length});
    beamHead->setY(length);
}

void NoAttributeWingman::rampage() {
    unscheduleAll();
    clip->setVisible(true);
    beamBase->setScaleX(1);
    beamBody->setScaleX(1);
}

void NoAttributeWingman::cancelRampage() {
    schedule(&NoAttributeWingman::shootNoAttributeBullet, 1.0f);
}

Action NoAttributeWingman::getLaserAnimation(int part) {
    return animate(beamPictures(part), 1.0f / 18);
}

} // namespace belmivo
