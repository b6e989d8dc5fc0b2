// Keeps a mix of many loud sounds from clipping, by turning it down for a moment.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace host {

class Limiter {
public:
    static constexpr float Ceiling = 0.89f; ///< -1 dBFS

    /// The samples are pairs of left and right.
    void process(std::span<float> samples) {
        for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
            const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
            level_ = std::max({peak, level_ * Decay, Ceiling});
            samples[left] *= Ceiling / level_;
            samples[left + 1] *= Ceiling / level_;
        }
    }

private:
    static constexpr float Decay = 0.99995f; ///< for each pair: 6 dB in 0.3 s

    float level_ = Ceiling;
};

} // namespace host
