/*
 * Runs a pick-up from its reset to the moment it is collected. setItemInfo() gives a pooled item
 * its kind and clears what its last use left, setItemPos() places it, and itemMove() starts it, in
 * that order, because the movement depends on both kind and place. Diamonds burst outwards, then
 * wait until the fighter is near and are drawn in; other kinds drift and bounce off the edges.
 * Both run through update(), which picks the behaviour by kind.
 */
#include "game/player/Item.h"

#include "game/foundation/GameUIHelp.h"
#include "game/player/HeroPlane.h"

#include <random>

namespace belmivo {

namespace {

// Compared with a squared distance, so no root is needed; the reach is about 424.
constexpr float MagnetReachSquared = 180000;
constexpr float DriftSpeed = 5;

/// A speed that has carried its item to an edge turns back towards the field.
float rebound(float speed, float position, float limit) {
    // Sets the direction by the edge instead of flipping the sign, so an item still outside on the
    // next tick keeps heading inwards. At -2 a speed of -3 becomes 3.
    return position <= 0 ? std::abs(speed) : position >= limit ? -std::abs(speed) : speed;
}

} // namespace

void Item::init() {
    body = add<Sprite>({}, "item/item_1_1.png");
    circle = add<Sprite>({.visible = false}, "item/item_circle.png");
}

void Item::setItemInfo(int id) {
    // Ends the old animations and hides the circle; otherwise a reused item would go on showing
    // its former kind's frames.
    unused();
    itemId = id;
    pulled = false;
    drift = {};
    setRotation(0);
    setGlobalZ(0);
    body->setGlobalZ(0);
    if (id == ArmourBox) {
        body->setPicture("guide/box.png");
        return;
    }
    body->setPicture(numbered("item/item_%d_1.png", id));
    // Hp keeps its still picture. The range test also keeps id - 1 inside the table of frame
    // counts.
    if (id >= BulletUpgrade && id <= SkillCharge && id != Hp) {
        const Frames frames = findPictures(fmt::format("item/item_{}_%d.png", id), 1, item_effet_count[id - 1]);
        body->run(forever(animate(frames, 1.0f / 18)));
    }
    addCircle();
}

void Item::addCircle() {
    if (isDiamond(itemId))
        return;
    circle->setVisible(true);
    circle->run(forever(rotateBy(1, -90)));
}

void Item::unused() {
    body->stopAllActions();
    circle->stopAllActions();
    circle->setVisible(false);
}

void Item::setItemPos(Vec2 position) {
    // Anything at 5 or less goes to 6, and at 715 or more to 714.
    setPosition({position.x <= 5 ? 6 : position.x >= 715 ? 714 : position.x, position.y});
}

void Item::itemMove() {
    if (isDiamond(itemId)) {
        diamondMove();
        return;
    }
    // Heads 15 to 45 degrees below the horizontal, to the right. From the right half it is
    // mirrored, so the item first crosses towards the middle.
    drift = Vec2::fromDegrees(-static_cast<float>(randomInt(15, 45))) * DriftSpeed;
    if (getX() >= DesignWidth / 2)
        drift.x = -drift.x;
    scheduleUpdate();
}

void Item::diamondMove() {
    std::minstd_rand chance(static_cast<std::uint_fast32_t>(wallClock() % std::minstd_rand::modulus));
    const int y = std::uniform_int_distribution(100, 200)(chance);
    const int x = std::uniform_int_distribution(-100, 100)(chance);
    logInfo("xxxxxxxxxxxxxx:{}", x);
    // Updates begin only after the burst and a short wait, so the magnet cannot catch a diamond
    // while it is still flying out.
    run(spawn(easeExponentialOut(moveBy(0.5f, {x, y})), rotateBy(0.5f, static_cast<float>(x)), moveBy(0.3f, {x, 0})),
        wait(0.1f), [this] { scheduleUpdate(); });
}

void Item::update(float) {
    if (isDiamond(itemId))
        followMagnet();
    else
        bounce();
}

void Item::followMagnet() {
    const Vec2 gap = HeroPlane::getInstance().getPosition() - getPosition();
    // Once caught, a diamond stays caught even if the fighter moves out of reach; setItemInfo()
    // resets this.
    pulled = pulled || gap.x * gap.x + gap.y * gap.y <= MagnetReachSquared;
    if (pulled) {
        // The fall would otherwise keep moving the diamond against the pull.
        stopActionByTag(FallTag);
        approachHero(0.07f);
    }
}

void Item::bounce() {
    setPosition(getPosition() + drift);
    drift = {rebound(drift.x, getX(), DesignWidth), rebound(drift.y, getY(), visibleSize().height)};
}

void Item::moveToHero() {
    schedule("moveToHero", 0.0f, [this] { approachHero(0.05f); });
}

void Item::moveArmouredToHero() {
    body->setGlobalZ(AboveGuideZ);
    moveToHero();
}

// Covers a share of the remaining gap, so the item slows as it nears: at 0.07 a gap of 100 becomes
// 93, then 86.49.
void Item::approachHero(float share) {
    setPosition(mix(getPosition(), HeroPlane::getInstance().getPosition(), share));
}

} // namespace belmivo
