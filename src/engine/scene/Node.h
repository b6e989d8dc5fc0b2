// The element of the scene graph: it has a place, owns children, and runs actions, timers and listeners.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;

inline constexpr int NoTag = -1;

/// Where and how a child is added: `add<Sprite>({.at = {360, 200}, .z = 1}, "item.png")`. What is left out stays.
struct Placing {
    struct Point : std::optional<Vec2> {
        Point() = default;
        Point(Vec2 point) : optional(point) {}
        Point(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
    };

    Point at{};
    std::optional<int> z{};
    std::optional<int> tag{};
    Point anchor{};
    std::optional<float> scale{};
    std::optional<float> rotation{};
    std::optional<bool> visible{};
};

class Node : public Ref {
public:
    ~Node() override;

    // Place. The anchor, in shares of the content size, lies at the position in the parent's space.

    Vec2 getPosition() const { return position_; }
    float getX() const { return position_.x; }
    float getY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees by which the vertical axis leans right (x) and the horizontal axis up (y).
    void setSkew(Vec2 degrees) { skew_ = degrees; }

    Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getWorldTransform().inverse().apply(world); }
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const { return getTransform().apply(Rect{{}, contentSize_}); }
    Rect getWorldBox() const { return getWorldTransform().apply(Rect{{}, contentSize_}); }

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    /// From 0 to 255.
    float getOpacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 255.0f); }
    /// Lets the opacity fade the children too.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }

    // Tree. Children are kept in draw order: by z, then in order of adding.

    void addChild(Node* child, const Placing& placing = {});
    /// Creates a child from the arguments, as `create` does, and adds it.
    template <class T, class... Args>
    T* add(const Placing& placing, Args&&... args) {
        const Ptr<T> child = create<T>(std::forward<Args>(args)...);
        addChild(child, placing);
        return child;
    }
    template <class T>
    T* add() {
        return add<T>({});
    }
    /// Ends the timers and actions of the node and its descendants. It may be added again.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    /// The first direct child with the tag; null when there is none or it is no T.
    template <class T = Node>
    T* findChild(int tag) const {
        return dynamic_cast<T*>(childWithTag(tag));
    }
    /// The same for a child that must be there. Throws DataError.
    template <class T = Node>
    T* child(int tag) const {
        T* found = findChild<T>(tag);
        if (!found)
            failChild(tag);
        return found;
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    void setZOrder(int z);
    /// Lifts the node, with the descendants that have no global z of their own, above everything lower. 0 is none.
    void setGlobalZ(float z) { globalZ_ = z; }
    float getGlobalZ() const { return globalZ_; }

    // Time. Actions and timers run only while the node is in the running scene, from the tick after they were set.

    bool isRunning() const { return running_; }
    /// Stops this node's actions, update and timers, and not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Runs the steps one after the other: `run(moveTo(2, stop), wait(0.2f), [this] { fire(); })`.
    template <std::convertible_to<Action>... Steps>
    void run(Steps&&... steps) {
        runTagged(NoTag, std::forward<Steps>(steps)...);
    }
    template <std::convertible_to<Action>... Steps>
    void runTagged(int tag, Steps&&... steps) {
        if constexpr (sizeof...(steps) == 1)
            startAction(Action(std::forward<Steps>(steps)...), tag);
        else
            startAction(sequence(std::forward<Steps>(steps)...), tag);
    }
    void stopAllActions();
    void stopActionByTag(int tag);
    bool hasActions() const;
    bool hasAction(int tag) const;

    /// Starts calling `update` on every tick.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Sets a timer, or restarts it. A callback takes nothing, or the seconds since its last call.
    template <std::derived_from<Node> T, class... Seconds>
    void schedule(void (T::*member)(Seconds...), Timing timing) {
        schedule(TimerKey(member), timing, bound(member));
    }
    template <std::derived_from<Node> T, class... Seconds>
    void schedule(void (T::*member)(Seconds...), float interval = 0) {
        schedule(member, Timing{.interval = interval});
    }
    template <std::derived_from<Node> T, class... Seconds>
    void scheduleOnce(void (T::*member)(Seconds...), float delay) {
        schedule(member, Timing{.interval = delay, .times = 1});
    }
    template <class F>
    void schedule(TimerKey key, Timing timing, F call) {
        if constexpr (std::invocable<F>)
            startTimer(std::move(key), timing, [call](float) mutable { call(); });
        else
            startTimer(std::move(key), timing, std::move(call));
    }
    template <class F>
    void schedule(TimerKey key, float interval, F call) {
        schedule(std::move(key), Timing{.interval = interval}, std::move(call));
    }
    template <class F>
    void scheduleOnce(TimerKey key, float delay, F call) {
        schedule(std::move(key), Timing{.interval = delay, .times = 1}, std::move(call));
    }
    void unschedule(const TimerKey& key);
    bool isScheduled(const TimerKey& key) const;
    /// Cancels all timers and the per-frame update.
    void unscheduleAll();

    // Listening.

    /// Observes a notification until the node leaves the scene or is destroyed; observing a name again replaces the
    /// handler. A handler takes nothing, an int, a `const std::vector<int>&` or a pointer to the posted object.
    template <std::derived_from<Node> T, class... Taken>
    void observe(std::string_view name, void (T::*member)(Taken...)) {
        observe(name, bound(member));
    }
    template <class F>
    void observe(std::string_view name, F handler) {
        startObserving(name, [handler]([[maybe_unused]] const Payload& payload) mutable {
            if constexpr (std::invocable<F>)
                handler();
            else
                handler(AnyPayload{payload});
        });
    }
    void stopObserving(std::string_view name);
    void stopObservingAll();

    /// Hears touches for as long as the node is in the running scene. Of its listeners the latest is asked first.
    void listen(TouchListener listener);
    void stopListening() { listeners_.clear(); }

    /// Draws the node and its descendants inside a parent with this transform and opacity (0 to 1).
    void visit(Canvas& canvas, const Transform& parent, float inheritedOpacity);

protected:
    /// Called after the node and its children have entered the running scene, and before its children leave it.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The node's own picture; `world` maps its content box to the screen.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*world*/, float /*opacity*/) {}
    /// The children below z 0, the node, the other children.
    virtual void drawTree(Canvas& canvas, const Transform& world, float opacity);
    /// The file that the node was built from, for error messages.
    virtual std::string_view getSource() const { return parent_ ? parent_->getSource() : "scene"; }

    /// Lets the timers of a node run that is never put into a scene.
    void runWithoutScene() { running_ = true; }
    /// Makes the position mean the lower left corner; the anchor is then only what it scales and turns about.
    void positionByCorner() { byCorner_ = true; }

private:
    friend class Director;
    friend class TouchDispatcher;

    template <class T, class... Args>
    auto bound(void (T::*member)(Args...)) {
        return [self = static_cast<T*>(this), member](Args... args) { (self->*member)(args...); };
    }

    Node* childWithTag(int tag) const;
    [[noreturn]] void failChild(int tag) const;
    void insertChild(Ptr<Node> child);
    void eraseChild(Node* child);
    void enter();
    void exit();
    void cleanUp();

    void startAction(Action action, int tag);
    void startTimer(TimerKey key, Timing timing, std::function<void(float)> call);
    void startTask(std::shared_ptr<Task> task);
    void endTasks(const auto& matches);
    bool hasTask(const auto& matches) const;
    void startObserving(std::string_view name, std::function<void(const Payload&)> handler);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Size contentSize_;
    float rotation_ = 0;
    float opacity_ = 255;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = NoTag;
    Color color_;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool byCorner_ = false;
    bool running_ = false;
    bool paused_ = false;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Observer>> observers_;
    std::vector<std::shared_ptr<TouchListener>> listeners_;
};

/// A node of the visible size that sits at the origin and scales about the screen's centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of everything that is shown at one time.
class Scene : public Layer {};

} // namespace engine
