// Turns the passing of real time into fixed ticks.
#pragma once

#include <algorithm>
#include <chrono>

namespace host {

class TickClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds Tick{16'666'667};
    static constexpr int MostAtOnce = 5;

    /// The first tick is due at once.
    explicit TickClock(Time now) : next_(now) {}

    /// How many ticks to run now. After a stall those beyond MostAtOnce are dropped.
    int takeDue(Time now) {
        if (now < next_)
            return 0;
        const auto due = (now - next_) / Tick + 1;
        next_ += due * Tick;
        return static_cast<int>(std::min<decltype(+due)>(due, MostAtOnce));
    }
    Time nextDue() const { return next_; }

private:
    Time next_;
};

} // namespace host
