// The actions that are made of other actions.
#include "engine/core/Easing.h"
#include "engine/scene/Step.h"

#include <limits>

namespace engine {

namespace {

// Serves both as the number of rounds of an endless series and as the time that carries a group to
// its end.
constexpr double Infinity = std::numeric_limits<double>::infinity();

/// Runs its steps in order, for a number of rounds, handing the time left over by each to the next.
class Series final : public CopyableStep<Series> {
public:
    // The base is initialised first, so the length is taken before the steps are moved away.
    // Infinity is passed on directly because zero length times infinity is not a number. An empty
    // list gets no rounds, which keeps seek from indexing into it.
    Series(std::vector<Action> steps, double rounds)
        : CopyableStep(rounds == Infinity ? Infinity : lengthOf(steps) * rounds), steps_(std::move(steps)),
          rounds_(steps_.empty() ? 0 : rounds) {}

    // Rewinds everything, so that a series inside a repeat can run again.
    void start(Node&) override {
        index_ = 0;
        round_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void seek(Task& task, double time) override {
        // One call may pass through several steps. With steps of 1 and 2 seconds, time 1.5
        // finishes the first and seeks the second to 0.5. The loop ends early once the task is
        // over.
        while (round_ < rounds_ && !task.over) {
            Step& step = steps_[index_].step();
            // A step starts only when its turn comes, so it sees the node as the steps before it
            // left it.
            if (!std::exchange(stepStarted_, true))
                step.start(task.node);
            if (!step.isDue(time - stepStart_))
                return step.seek(task, std::max(time - stepStart_, 0.0));

            step.finish(task);
            // Advances by the step's nominal length, not by the time of the tick, so no time is
            // lost between steps.
            stepStart_ += step.duration;
            stepStarted_ = false;
            if (++index_ < steps_.size())
                continue;
            index_ = 0;
            ++round_;
            // Without this, an endless series of instant steps would never leave the loop.
            if (rounds_ == Infinity && stepStart_ == 0)
                return; // Rounds that take no time run once a tick.
        }
    }

    void finish(Task& task) override { seek(task, Infinity); }

private:
    static double lengthOf(std::vector<Action>& steps) {
        double length = 0;
        for (Action& action : steps)
            length += action.step().duration;
        return length;
    }

    std::vector<Action> steps_;
    double rounds_;
    double round_ = 0;
    std::size_t index_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

// Starts its parts together, so each reads the node before any of them has changed it, and then
// drives them in list order.
class Together final : public CopyableStep<Together> {
public:
    explicit Together(std::vector<Action> parts) : CopyableStep(longestOf(parts)), parts_(std::move(parts)) {}

    void start(Node& node) override {
        finished_.assign(parts_.size(), false);
        for (Action& part : parts_)
            part.step().start(node);
    }

    void seek(Task& task, double time) override {
        for (std::size_t i = 0; i < parts_.size() && !task.over; ++i) {
            Step& part = parts_[i].step();
            if (finished_[i])
                continue;
            // Marked before finish is called, so a part finishes only once while longer ones go
            // on. With parts of 1 and 3 seconds, time 2 finishes the first and seeks the second.
            finished_[i] = part.isDue(time);
            if (finished_[i])
                part.finish(task);
            else
                part.seek(task, time);
        }
    }

    void finish(Task& task) override { seek(task, Infinity); }

private:
    static double longestOf(std::vector<Action>& parts) {
        double longest = 0;
        for (Action& part : parts)
            longest = std::max(longest, part.step().duration);
        return longest;
    }

    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

// Bends the time passed to the inner action and leaves its length alone.
class Eased final : public CopyableStep<Eased> {
public:
    Eased(Action inner, std::function<double(double)> curve)
        : CopyableStep(inner.step().duration), inner_(std::move(inner)), curve_(std::move(curve)) {}

    void start(Node& node) override { inner_.step().start(node); }
    // For a 2 second action with easeIn at rate 2, time 1 is progress 0.5, eased to 0.25, and the
    // inner action is sought to 0.5 seconds.
    void seek(Task& task, double time) override { inner_.step().seek(task, curve_(time / duration) * duration); }
    // Skips the curve, so the end is exact even where the curve falls short of 1:
    // easeExponentialOut only reaches about 0.999.
    void finish(Task& task) override { inner_.step().finish(task); }

private:
    Action inner_;
    std::function<double(double)> curve_;
};

Action eased(Action action, std::function<double(double)> curve) {
    return Action(std::make_unique<Eased>(std::move(action), std::move(curve)));
}

} // namespace

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Series>(std::move(steps), 1));
}

Action spawn(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeat(int times, Action action) {
    // A negative count becomes 0, and the action then does nothing. Three rounds of 2 seconds last
    // 6.
    return Action(std::make_unique<Series>(actionList(std::move(action)), std::max(times, 0)));
}

Action repeatForever(Action action) {
    // Its length is infinite, which makes a sequence or spawn that contains it infinite too.
    return Action(std::make_unique<Series>(actionList(std::move(action)), Infinity));
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeExponentialOut(Action action) {
    return eased(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

Action easeBackIn(Action action) {
    return eased(std::move(action), backIn<double>);
}

Action easeBackOut(Action action) {
    return eased(std::move(action), backOut<double>);
}

} // namespace engine
