// Repeated measurements of one thing.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

class Timings {
public:
    void measure(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds_.push_back(taken.count());
    }

    /// In milliseconds; 0.5 gives the median.
    double quantile(double share) {
        // Sorts in place, so the order of measuring is lost.
        std::ranges::sort(milliseconds_);
        // The position is rounded down: of 300 values, 0.5 picks index 149, with no averaging of
        // the middle two. There must be at least one value.
        return milliseconds_.at(static_cast<std::size_t>(share * static_cast<double>(milliseconds_.size() - 1)));
    }

private:
    std::vector<double> milliseconds_;
};

} // namespace playtest
