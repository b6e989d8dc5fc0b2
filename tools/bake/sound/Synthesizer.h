// Turns the recipe of an effect into samples. docs/content.md describes the recipes.
#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

struct Effect {
    Samples samples;   ///< mono, with a peak below 1
    double peak = -10; ///< the wanted level, in dBFS
    double reverb = 0; ///< percent
};

Effect synthesize(const std::string& recipe);

} // namespace bake
