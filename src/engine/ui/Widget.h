// A box that can be touched: the base of buttons, images, panels and lists.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre, and fades its children with itself. It takes a touch that begins in its box while it is
/// touchable, enabled and shown, and keeps that touch from everything below.
class Widget : public Node {
public:
    using Handler = std::function<void(TouchPhase)>;

    Widget();

    /// Makes the widget touchable, and replaces its handler. A touch that is lifted outside the box, or that turns into
    /// the drag of a list, is Cancelled instead of Ended.
    void onTouch(Handler handler);
    /// Buttons and lists are touchable from the start. Touches pass through a widget that is not.
    void setTouchable(bool touchable);
    bool isTouchable() const { return touchable_; }
    /// A disabled widget lets touches pass too, and a disabled button looks it.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Whether a point of the screen is in the box, and not clipped away by an ancestor.
    bool contains(Vec2 location) const;

protected:
    /// Whether a finger is down on it.
    bool isPressed() const { return held_ && inside_; }
    virtual bool clipsChildren() const { return false; }
    /// Hears the touches of the widget and of the widgets inside it. True takes the touch over from them.
    virtual bool follow(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }
    void onExit() override { held_ = false; }
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;

private:
    bool isActive() const { return touchable_ && enabled_ && isShown(); }
    bool begin(const Touch& touch);
    void proceed(TouchPhase phase, const Touch& touch);
    bool offerToContainers(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase);

    Handler handler_;
    Rect pressedBox_; ///< on the screen; it still counts as inside when the widget shrinks under the finger
    bool touchable_ = false;
    bool enabled_ = true;
    bool listening_ = false;
    bool held_ = false; ///< the handler has heard a beginning and no end yet
    bool inside_ = false;
};

/// Calls `action` when a touch that began on the widget is lifted on it.
void onRelease(Widget* widget, std::function<void()> action);

} // namespace engine
