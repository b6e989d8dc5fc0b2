/*
 * Carries a touch from press to lift and tells the handler about it. The listener passes a press
 * to begin, which may refuse it, and the later phases to proceed. Both offer the touch to the
 * widget and its ancestors before the handler hears of it, and a container that takes over a later
 * phase makes the handler hear Cancelled.
 */
#include "engine/ui/Widget.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

bool isInBox(const Node& node, Vec2 location) {
    return Rect{{}, node.getContentSize()}.contains(node.toLocal(location));
}

} // namespace

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
}

void Widget::onTouch(Handler handler) {
    handler_ = std::move(handler);
    setTouchable(true);
}

void Widget::setTouchable(bool touchable) {
    touchable_ = touchable;
    // Registers the listener at most once. Switching touch off leaves it in place, and begin then
    // refuses new touches.
    if (!touchable || std::exchange(listening_, true))
        return;
    listen({.began = [this](const Touch& touch) { return begin(touch); },
            .moved = [this](const Touch& touch) { proceed(TouchPhase::Moved, touch); },
            .ended = [this](const Touch& touch) { proceed(TouchPhase::Ended, touch); },
            .cancelled = [this](const Touch& touch) { proceed(TouchPhase::Cancelled, touch); },
            .swallows = true});
}

bool Widget::contains(Vec2 location) const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* container = dynamic_cast<const Widget*>(node);
        if (container && container->clipsChildren() && !isInBox(*container, location))
            return false;
    }
    return isInBox(*this, location);
}

bool Widget::begin(const Touch& touch) {
    if (!isActive() || !contains(touch.location))
        return false;
    held_ = inside_ = true;
    pressedBox_ = getWorldBox();
    offerToContainers(TouchPhase::Began, touch);
    report(TouchPhase::Began);
    return true;
}

void Widget::proceed(TouchPhase phase, const Touch& touch) {
    // Offered even when the touch is no longer held, so that a list which took it over still hears
    // the moves and the end.
    const bool takenOver = offerToContainers(phase, touch);
    if (!held_)
        return;
    inside_ = pressedBox_.contains(touch.location) || contains(touch.location);
    // In these cases even a move is reported as Cancelled. That clears held_, so the handler hears
    // nothing more of this touch.
    if (takenOver || !isActive() || (phase == TouchPhase::Ended && !inside_))
        phase = TouchPhase::Cancelled;
    held_ = phase == TouchPhase::Moved;
    report(phase);
}

bool Widget::offerToContainers(TouchPhase phase, const Touch& touch) {
    // Starts with the widget itself, so a list also scrolls when the finger lands between its
    // rows. The nearest container that answers true keeps the outer ones from hearing this phase.
    for (Node* node = this; node; node = node->getParent()) {
        auto* container = dynamic_cast<Widget*>(node);
        if (container && container->isActive() && container->follow(phase, touch))
            return true;
    }
    return false;
}

void Widget::report(TouchPhase phase) {
    // A copy, because the handler may replace itself.
    if (const Handler handler = handler_)
        handler(phase);
}

void Widget::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    if (clipsChildren())
        canvas.scissored(world.apply(Rect{{}, getContentSize()}), [&] { Node::drawTree(canvas, world, opacity); });
    else
        Node::drawTree(canvas, world, opacity);
}

void onRelease(Widget* widget, std::function<void()> action) {
    // Takes the place of a handler set earlier on the widget.
    widget->onTouch([action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            action();
    });
}

} // namespace engine
