// Runs the actions, per-frame updates and timers of all nodes, one fixed tick at a time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

inline constexpr float TickSeconds = 1.0f / 60;

/// When a timer fires. Times fall on the nearest tick, and a repeating timer carries its remainder.
struct Timing {
    static constexpr int Endless = -1;

    float interval = 0;  ///< 0 is every tick
    int times = Endless; ///< calls in all
};

/// Names one of a node's timers: a text, or the member function that it calls.
class TimerKey {
public:
    TimerKey() = default;
    TimerKey(const char* text) : bytes_(text) {}
    TimerKey(std::string text) : bytes_(std::move(text)) {}
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member member)
        : bytes_(reinterpret_cast<const char*>(&member), sizeof member) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

/// Something that a node does on every tick. Its node and the scheduler share it.
class Task {
public:
    /// In the order in which a tick runs them.
    enum Kind { Acting, Updating, Timed, KindCount };

    Task(Node& node, Kind kind) : node(node), kind(kind) {}
    virtual ~Task() = default;
    virtual void tick() = 0;

    Node& node; ///< may dangle once the task is over
    const Kind kind;
    bool over = false;
    int tag = -1;
    TimerKey key;
};

class Scheduler {
public:
    void add(std::shared_ptr<Task> task);
    /// Admits what has been started since the last call; later tasks wait for the next tick.
    void beginTick();
    void run();
    /// Lets go of the tasks that are over.
    void endTick();

private:
    std::array<std::vector<std::shared_ptr<Task>>, Task::KindCount> tasks_;
    std::array<std::size_t, Task::KindCount> admitted_{};
};

} // namespace engine
