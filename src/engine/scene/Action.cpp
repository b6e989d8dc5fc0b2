// The actions that change one thing about a node.
#include "engine/scene/Action.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Step.h"

namespace engine {

namespace {

/// A step whose `begin` looks at the node and returns what to do with it at each progress from 0 to 1.
template <class Begin>
class Gradual final : public CopyableStep<Gradual<Begin>> {
public:
    // A negative time counts as 0, which makes the change happen entirely in finish.
    Gradual(float seconds, Begin begin) : CopyableStep<Gradual>(std::max(seconds, 0.0f)), begin_(std::move(begin)) {}

    // Looks at the node anew on each start. A repeated moveBy therefore continues from where the
    // previous round left the node.
    void start(Node& node) override { apply_.emplace(begin_(node)); }
    void seek(Task& task, double time) override {
        // Guards the division. At 0.5 of 2 seconds the progress is 0.25.
        if (this->duration > 0)
            (*apply_)(task.node, static_cast<float>(time / this->duration));
    }
    // Passes exactly 1, which towards, blink and animate compare against to recognise the end.
    void finish(Task& task) override { (*apply_)(task.node, 1.0f); }

private:
    Begin begin_;
    // Empty until start has run, so start must come before seek and finish. It also holds what
    // changes during a run, such as the shift of a move.
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
Action gradual(float seconds, Begin begin) {
    return Action(std::make_unique<Gradual<Begin>>(seconds, std::move(begin)));
}

// Has no length and does its work in finish alone, so the call happens once for each time the step
// is finished.
class Instant final : public CopyableStep<Instant> {
public:
    explicit Instant(std::function<void(Node&)> call) : CopyableStep(0), call_(std::move(call)) {}

    void start(Node&) override {}
    void seek(Task&, double) override {}
    void finish(Task& task) override { call_(task.node); }

private:
    std::function<void(Node&)> call_;
};

/// Unlike `mix`, exact both at the end and when nothing changes.
template <class T>
T towards(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Follows a path from the node's position, shifted by whatever else moves the node meanwhile.
auto following(const Node& node, auto path) {
    return [path, last = node.getPosition(), shift = Vec2{}](Node& moved, float progress) mutable {
        // Whatever moved the node since the last call is added to the shift. If the path left it
        // at x = 20 and it is now at 25, the shift grows by 5, and a path point of 50 becomes 55.
        // This is how two moves at once add up.
        shift += moved.getPosition() - last;
        last = path(progress) + shift;
        moved.setPosition(last);
    };
}

auto followingLine(const Node& node, Vec2 target) {
    return following(node, [from = node.getPosition(), target](float t) { return towards(from, target, t); });
}

auto followingCurve(const Node& node, const Bezier& curve) {
    return following(node, [from = node.getPosition(), curve](float t) {
        const float u = 1 - t;
        // The four weights sum to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the curve starts
        // at the node and ends at the end point, but is only drawn towards the control points.
        return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
               curve.end * (t * t * t);
    });
}

auto scaling(const Node& node, Vec2 target) {
    return [from = Vec2{node.getScaleX(), node.getScaleY()}, target](Node& scaled, float progress) {
        const Vec2 scale = towards(from, target, progress);
        scaled.setScale(scale.x, scale.y);
    };
}

auto turning(float from, float to) {
    return [from, to](Node& turned, float progress) { turned.setRotation(towards(from, to, progress)); };
}

} // namespace

Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}

// Clones the step, because a step carries the progress of its own run and two copies must not
// share it. An action that has been moved from has no step and must not be copied.
Action::Action(const Action& other) : step_(other.step_->clone()) {}

Action::Action(Action&& other) noexcept = default;

// The parameter is already a copy or a moved value, so swapping is enough. The old step is
// destroyed along with the parameter.
Action& Action::operator=(Action other) noexcept {
    step_.swap(other.step_);
    return *this;
}

// Defaulted here and not in the header, where Step is only declared: unique_ptr needs the full
// type to delete it.
Action::~Action() = default;

Action Action::instant(std::function<void(Node&)> call) {
    return Action(std::make_unique<Instant>(std::move(call)));
}

Action moveTo(float seconds, Vec2 target) {
    return gradual(seconds, [target](Node& node) { return followingLine(node, target); });
}

Action moveBy(float seconds, Vec2 offset) {
    // The target is worked out when the action starts, not when it is built.
    return gradual(seconds, [offset](Node& node) { return followingLine(node, node.getPosition() + offset); });
}

Action bezierTo(float seconds, const Bezier& curve) {
    return gradual(seconds, [curve](Node& node) { return followingCurve(node, curve); });
}

Action bezierBy(float seconds, const Bezier& offsets) {
    return gradual(seconds, [offsets](Node& node) {
        const Vec2 from = node.getPosition();
        return followingCurve(node, {from + offsets.control1, from + offsets.control2, from + offsets.end});
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return gradual(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action rotateTo(float seconds, float degrees) {
    return gradual(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180, and the start is moved by whole turns to match.
        // From 350 to 10 degrees the remainder is 20, so the node turns from -10 up to 10 instead
        // of back through 340 degrees.
        return turning(degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return gradual(seconds,
                   [degrees](Node& node) { return turning(node.getRotation(), node.getRotation() + degrees); });
}

Action fadeTo(float seconds, float opacity) {
    return gradual(seconds, [opacity](Node& node) {
        return [from = node.getOpacity(), opacity](Node& faded, float progress) {
            faded.setOpacity(towards(from, opacity, progress));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return gradual(seconds, [color](Node& node) {
        return [from = node.getColor(), color](Node& tinted, float progress) {
            tinted.setColor(mix(from, color, progress));
        };
    });
}

Action blink(float seconds, int times) {
    return gradual(seconds, [times](Node& node) {
        return [found = node.isVisible(), times](Node& blinking, float progress) {
            // Each blink is hidden for its first half and visible for its second. With 2 times,
            // progress 0.2 gives 0.4 and hides; 0.3 gives 0.6 and shows.
            blinking.setVisible(progress == 1 ? found : std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action wait(float seconds) {
    // Changes nothing; only the duration matters, to a sequence for instance.
    return gradual(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action show() {
    return [](Node& node) { node.setVisible(true); };
}

Action hide() {
    return [](Node& node) { node.setVisible(false); };
}

Action removeSelf() {
    return [](Node& node) { node.removeFromParent(); };
}

Action animate(Frames frames, float secondsPerFrame, AfterAnimation after) {
    // Without frames there is no valid index, and the clamp below would have its upper bound under
    // its lower one.
    if (frames.empty())
        return wait(0);
    const auto count = static_cast<float>(frames.size());
    // The frame list is shared, so copying or restarting the action does not copy it.
    return gradual(
        count * secondsPerFrame, [=, frames = std::make_shared<const Frames>(std::move(frames))](Node& node) {
            // Throws std::bad_cast at the start of the action when the node is not a Sprite.
            auto& sprite = dynamic_cast<Sprite&>(node);
            return [=, &sprite, earlier = sprite.getFrame()](Node&, float progress) {
                // With 4 frames, progress 0.6 gives 2.4 and so frame 2. Progress 1 would give 4,
                // one past the end, and is held at 3.
                const auto index = static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1));
                sprite.setFrame(progress == 1 && after == AfterAnimation::RestoreFrame ? earlier : (*frames)[index]);
            };
        });
}

} // namespace engine
