/*
 * Draws chance from two generators that start from the host's seed on first use in a launch, and
 * reads the host's clock.
 */
#include "engine/core/World.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

#include <ctime>
#include <random>

namespace engine {

namespace {

struct Generators {
    std::mt19937 game{platform().seed};
    std::minstd_rand cosmetic{platform().seed};
};

float between(auto& generator, float low, float high) {
    // Asks for 24 random bits, as many as a float holds exactly.
    return low + (high - low) * std::generate_canonical<float, 24>(generator);
}

} // namespace

int randomNumber() {
    // Dropping one of the 32 bits makes the result fit a non-negative int.
    return static_cast<int>(singleton<Generators>().game() >> 1);
}

int randomInt(int low, int high) {
    // The ends may come in either order, since the distribution needs the lower one first.
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(singleton<Generators>().game);
}

float randomFloat(float low, float high) {
    return between(singleton<Generators>().game, low, high);
}

float cosmeticRandom(float low, float high) {
    return between(singleton<Generators>().cosmetic, low, high);
}

std::int64_t wallClock() {
    return platform().wallClock();
}

Date localDate(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_mon counts from 0, so January becomes 1.
    return {local.tm_mon + 1, local.tm_mday};
}

} // namespace engine
