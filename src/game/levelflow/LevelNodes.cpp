/*
 * Dresses boss nodes by their state and decides which touches count as taps on a node.
 * onTouchEnd() passes on the touches that the tutorial leaves alone, and the taps...Node() tests
 * then compare them with the node's place on the screen, which changes as the list scrolls.
 */
#include "game/levelflow/LevelNodes.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/foundation.h"

namespace belmivo {

namespace {

constexpr int EasyStrengthColumn = 2;
constexpr float TapSlack = 10; ///< of vertical movement; more is a drag
constexpr Size LargeTapArea{180, 180};

// Only vertical movement makes a drag, as the lists scroll that way: 10 up or down is still a tap,
// 11 is not. A sideways slide counts if it ends inside the area.
bool isTapIn(const Touch& touch, Vec2 center, Size area) {
    return std::abs(touch.location.y - touch.start.y) <= TapSlack &&
           Rect::around(center, area).contains(touch.location);
}

Vec2 screenPosition(const Node* node) {
    return node->getParent()->toWorld(node->getPosition());
}

} // namespace

void dressBossNode(Sprite* node, LevelState state) {
    if (state == LevelState::Locked) {
        node->setPicture("choose_level_layer/boss_uppass_lv.png");
        return;
    }
    const Vec2 center = node->getContentSize().center();
    if (state == LevelState::Next)
        node->add<Skeleton>({.at = center, .z = -1}, "spine/boss_lv_effect.json", "spine/level_node_effect.atlas")
            ->loop("idle");
    node->add<Sprite>({.at = center}, "choose_level_layer/boss.png");
}

void onTouchEnd(Node* node, std::function<void(const Touch&)> handler) {
    // Shared, because both handlers need the same flag after this function has returned. A touch
    // is dropped only if the tutorial appeared between its start and its end; one that began under
    // a hint gets through.
    const auto guidedFromStart = std::make_shared<bool>();
    node->listen({.began =
                      [guidedFromStart](const Touch&) {
                          *guidedFromStart = g_GameInfo.guideShowing;
                          return true;
                      },
                  .ended =
                      [guidedFromStart, handler = std::move(handler)](const Touch& touch) {
                          if (*guidedFromStart || !g_GameInfo.guideShowing)
                              handler(touch);
                      }});
}

bool tapsNormalNode(const Touch& touch, const Node* node) {
    const Vec2 at = screenPosition(node);
    const Size size = node->getContentSize();
    // The whole node has to be clear of the bars: at height 100, a centre at y 190 has its lower
    // edge at 140 and fails, while 201 passes.
    return at.y - size.height / 2 > 150 && at.y + size.height / 2 < visibleSize().height - 100 &&
           isTapIn(touch, at, size);
}

bool tapsBossNode(const Touch& touch, const Node* node) {
    const Vec2 at = screenPosition(node);
    return at.y > 240 && at.y < visibleSize().height - 190 && isTapIn(touch, at, LargeTapArea);
}

bool tapsSpecialNode(const Touch& touch, const Node* node) {
    const Vec2 at = screenPosition(node);
    return at.y > 250 && isTapIn(touch, at, LargeTapArea);
}

float strengthFactor(int row) {
    // Difficulty 0 reads column 2, difficulty 1 column 3, and so on.
    return loadTable("data/levelName.csv")[row].floatAt(EasyStrengthColumn + userDataManager().getCurrentHard());
}

void scrollToNode(Node* list, const Node* node, float scrollLimit) {
    // On a screen 1280 high, a node at y 2000 puts the list at -1360. One at 300 would need 340,
    // which is cut to 0 so that no gap opens below the list.
    list->setY(std::clamp(visibleSize().height / 2 - node->getY(), scrollLimit, 0.0f));
}

} // namespace belmivo
