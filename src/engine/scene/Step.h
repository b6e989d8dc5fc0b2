// What an Action is made of. Only the engine's own actions need this.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Step {
public:
    explicit Step(double duration) : duration(duration) {}
    virtual ~Step() = default;

    virtual std::unique_ptr<Step> clone() const = 0;
    /// Takes note of where the node is. A repeated step is started for each round.
    virtual void start(Node& node) = 0;
    /// Shows the state at a time since the start. An ease may ask for times beyond either end.
    virtual void seek(Task& task, double time) = 0;
    /// Shows the final state, exactly.
    virtual void finish(Task& task) = 0;

    /// Durations fall on the nearest tick.
    bool isDue(double time) const { return time + TickSeconds / 2 >= duration; }

    const double duration;
};

/// Supplies `clone`.
template <class Derived>
class CopyableStep : public Step {
public:
    using Step::Step;

    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
