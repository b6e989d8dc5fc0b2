// A node's actions, per-frame update and timers.
#include "engine/core/Singleton.h"
#include "engine/scene/Step.h"

namespace engine {

namespace {

constexpr double Tick = 1.0 / 60;

class ActionTask final : public Task {
public:
    ActionTask(Node& node, Action action) : Task(node, Acting), action_(std::move(action)) {}

    void tick() override {
        Step& step = action_.step();
        // Started on the first tick and not when queued, so the step meets the node as it is by
        // then.
        if (ticks_ == 0)
            step.start(node);
        // Derived from the tick count, so rounding errors do not add up: tick 90 is 1.5 seconds.
        const double time = static_cast<double>(++ticks_) * Tick;
        if (!step.isDue(time))
            return step.seek(*this, time);
        step.finish(*this);
        over = true;
    }

private:
    Action action_;
    std::int64_t ticks_ = 0;
};

class UpdateTask final : public Task {
public:
    explicit UpdateTask(Node& node) : Task(node, Updating) {}

    void tick() override { node.update(TickSeconds); }
};

class TimerTask final : public Task {
public:
    TimerTask(Node& node, Timing timing, std::function<void(float)> call)
        : Task(node, Timed), timing_(timing), call_(std::move(call)), left_(timing.interval) {}

    void tick() override {
        ++ticksSinceCall_;
        left_ -= Tick;
        // Within half a tick counts as due, which rounds to the nearest tick. An interval of 0.04
        // is 2.4 ticks: after tick 2 there is 0.4 of a tick left, so it fires, and the 0.4 is
        // carried over. The next calls come on ticks 5 and 7, for the exact times 4.8 and 7.2.
        if (left_ > Tick / 2)
            return;
        // The lower bound keeps intervals shorter than a tick from piling up an ever larger debt;
        // they fire once per tick.
        left_ = std::max(left_, -Tick / 2) + timing_.interval;
        // Over before the call, so that the callback can set the same timer again.
        if (timing_.times != Timing::Endless && --timing_.times <= 0)
            over = true;
        // The count is reset before the callback runs. It reports the real gap and not the
        // interval: three ticks give 0.05 seconds.
        call_(static_cast<float>(std::exchange(ticksSinceCall_, 0) * Tick));
    }

private:
    Timing timing_;
    std::function<void(float)> call_;
    double left_;
    int ticksSinceCall_ = 0;
};

auto ofKind(Task::Kind kind) {
    return [kind](const Task& task) { return task.kind == kind; };
}

auto actionTagged(int tag) {
    return [tag](const Task& task) { return task.kind == Task::Acting && task.tag == tag; };
}

// Holds the key by reference, so the result must be used while the key lives.
auto timerNamed(const TimerKey& key) {
    return [&key](const Task& task) { return task.kind == Task::Timed && task.key == key; };
}

} // namespace

void Node::startTask(std::shared_ptr<Task> task) {
    // Drops just the node's share of finished tasks. The scheduler keeps its own until the end of
    // the tick, so a timer may restart itself from its callback without being destroyed under way.
    std::erase_if(tasks_, [](const auto& earlier) { return earlier->over; });
    tasks_.push_back(task);
    singleton<Scheduler>().add(std::move(task));
}

void Node::endTasks(const auto& matches) {
    // Sets the flag that the scheduler reads and forgets the task in one pass. Tasks that were
    // already over go too.
    std::erase_if(tasks_, [&matches](const auto& task) { return task->over |= matches(*task); });
}

bool Node::hasTask(const auto& matches) const {
    // Finished tasks can linger in the list until the next start or stop, so they are passed over
    // here.
    return std::ranges::any_of(tasks_, [&matches](const auto& task) { return !task->over && matches(*task); });
}

// Tags need not be unique: actions with the same tag run side by side, and stopActionByTag ends
// them together.
void Node::startAction(Action action, int tag) {
    auto task = std::make_shared<ActionTask>(*this, std::move(action));
    task->tag = tag;
    startTask(std::move(task));
}

void Node::stopAllActions() {
    endTasks(ofKind(Task::Acting));
}

void Node::stopActionByTag(int tag) {
    endTasks(actionTagged(tag));
}

bool Node::hasActions() const {
    return hasTask(ofKind(Task::Acting));
}

bool Node::hasAction(int tag) const {
    return hasTask(actionTagged(tag));
}

void Node::scheduleUpdate() {
    // A second call changes nothing, so update runs once per tick.
    if (!hasTask(ofKind(Task::Updating)))
        startTask(std::make_shared<UpdateTask>(*this));
}

void Node::unscheduleUpdate() {
    endTasks(ofKind(Task::Updating));
}

void Node::startTimer(TimerKey key, Timing timing, std::function<void(float)> call) {
    // Ends an earlier timer with an equal key, so that at most one per key is live.
    unschedule(key);
    auto task = std::make_shared<TimerTask>(*this, timing, std::move(call));
    task->key = std::move(key);
    startTask(std::move(task));
}

void Node::unschedule(const TimerKey& key) {
    endTasks(timerNamed(key));
}

bool Node::isScheduled(const TimerKey& key) const {
    return hasTask(timerNamed(key));
}

void Node::unscheduleAll() {
    // Covers the update as well as the timers; actions have their own stop.
    endTasks([](const Task& task) { return task.kind != Task::Acting; });
}

} // namespace engine
