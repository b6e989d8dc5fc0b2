/*
 * Sends up three shots every 0.1 s to show their flight and burst, and can lay out a ring of
 * sprites by rotation. Ball is a node of its own, moved by its step.
 */
#include "game/meta/TestScene.h"
#include "game/foundation/GameUIHelp.h"

#include <cmath>
#include <numbers>

namespace belmivo {

void TestScene::init() {
    for (const auto sheet : {"enemy.plist", "bullet.plist", "bullet_boom.plist", "enemy_bullet.plist", "guide.plist",
                             "common.plist", "flame.plist"})
        addSheet(sheet);
    add<Layer>();
    add<Layer>();
    listen({.moved = [this](const Touch& touch) { moveEnemy(touch); }});
    schedule(&TestScene::testBulletBoom, 0.1f);
}

void TestScene::testBulletBoom() {
    for (int k = 0; k < 3; ++k) {
        auto* shot = add<Sprite>({.at = {350 + 20 * k, 20}}, "bullet/hero_bullet_1_0.png");
        // The steps run in order: a climb to y 820, a lift by 0.4 of the shot's height for the
        // burst, its frames, then removal.
        shot->run(
            moveBy(0.6f, {0, 800}), [shot] { shot->setY(shot->getY() + 0.4f * shot->getContentSize().height); },
            effectAnimation("bullet_boom/bullet_boom_7_%d.png", 1, 4), removeSelf());
    }
}

void TestScene::testRotate() {
    const Vec2 center{360, 640};
    for (int i = 0; i < std::ssize(ring); ++i) {
        // A twelfth of a turn each, so sprite 3 stands at 90 degrees, at {360, 740}.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
        ring[i] = add<Sprite>({.at = getRotatePosition(center + Vec2{100, 0}, center, angle)}, "enemy_bullet/1084.png");
    }
    scheduleUpdate();
}

Vec2 TestScene::getRotatePosition(Vec2 point, Vec2 center, float radians) {
    const Vec2 arm = point - center;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return center + Vec2{arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos};
}

void Ball::init() {
    add<Sprite>({}, "common/diamond_2.png");
}

void Ball::update(float) {
    // Moves before the step changes: from a step of {0, 0} the first three ticks fall 0, 0.5 and
    // 1.
    setPosition(getPosition() + step);
    step.y -= 0.5f;
    if (getX() < 0 || getX() > DesignWidth || getY() < 320)
        removeFromParent();
}

} // namespace belmivo
