// Everything that would make two runs differ: chance and the calendar. The host supplies both.
#pragma once

#include <cstdint>

namespace engine {

/// From 0 to 2^31 - 1.
int randomNumber();
/// Both ends included.
int randomInt(int low, int high);
float randomFloat(float low, float high);
/// From a generator of its own, for what only shows: drawing from it never changes a battle.
float cosmeticRandom(float low, float high);

struct Date {
    int month = 0; ///< 1 to 12
    int day = 0;

    bool operator==(const Date&) const = default;
};

/// Seconds since the epoch.
std::int64_t wallClock();
Date localDate(std::int64_t seconds = wallClock());

} // namespace engine
