// Timed changes of a node. Actions are values: build them with the functions below and hand them to Node::run.
// Times are in seconds, angles in degrees clockwise, opacities from 0 to 255.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Pictures.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Step;

class Action {
public:
    explicit Action(std::unique_ptr<Step> step);
    /// Any callable is an instant action. It takes nothing, or the node that runs it.
    template <std::invocable F>
    Action(F call) : Action(instant([call = std::move(call)](Node&) mutable { call(); })) {}
    template <std::invocable<Node&> F>
    Action(F call) : Action(instant(std::move(call))) {}

    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    Step& step() { return *step_; }

private:
    static Action instant(std::function<void(Node&)> call);

    std::unique_ptr<Step> step_;
};

/// A cubic curve from where the node is.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Moves add up: with one another, and with positions set meanwhile.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, const Bezier& curve);
Action bezierBy(float seconds, const Bezier& offsets);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, float opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Ends with the visibility that it found.
Action blink(float seconds, int times);

Action wait(float seconds);
Action show();
Action hide();
Action removeSelf();

enum class AfterAnimation { KeepLastFrame, RestoreFrame };
/// For a Sprite.
Action animate(Frames frames, float secondsPerFrame, AfterAnimation after = AfterAnimation::KeepLastFrame);

/// One after the other. A step that stops the node's actions ends the sequence there.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <std::convertible_to<Action>... Steps>
std::vector<Action> actionList(Steps&&... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.emplace_back(std::forward<Steps>(steps)), ...);
    return list;
}
template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
    return sequence(actionList(std::forward<Steps>(steps)...));
}
template <std::convertible_to<Action>... Parts>
Action spawn(Parts&&... parts) {
    return spawn(actionList(std::forward<Parts>(parts)...));
}
/// Repeats a sequence of the steps.
template <std::convertible_to<Action>... Steps>
Action forever(Steps&&... steps) {
    return repeatForever(sequence(std::forward<Steps>(steps)...));
}

/// Progress raised to the power of `rate`.
Action easeIn(Action action, float rate);
Action easeExponentialOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);

} // namespace engine
