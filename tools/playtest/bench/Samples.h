// Repeated measurements of one thing.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    /// Adds the milliseconds that the work takes.
    void time(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        add(taken.count());
    }

    int count() const { return static_cast<int>(values_.size()); }
    /// 0.5 gives the median.
    double quantile(double share) {
        std::ranges::sort(values_);
        return values_.at(static_cast<std::size_t>(share * static_cast<double>(values_.size() - 1)));
    }

private:
    std::vector<double> values_;
};

} // namespace playtest
