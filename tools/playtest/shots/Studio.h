// Where the shots of one area of the game are taken. Each area is a file in this folder.
#pragma once

#include "Trial.h"

namespace playtest {

class Studio : public Trial {
public:
    /// Shots go to `<prefix><name>.png`.
    Studio(const HostSettings& settings, Report& report, std::string prefix)
        : Trial(rendered(settings), report), prefix_(std::move(prefix)) {}

    void shoot(std::string_view name) {
        screenshot(fmt::format("{}{}.png", prefix_, name));
        ++shots_;
    }
    int shots() const { return shots_; }

private:
    std::string prefix_;
    int shots_ = 0;
};

/// A constant of this type makes an area known. Its script gets a fresh studio in which nothing is launched yet.
struct ShotArea {
    ShotArea(std::string name, std::function<void(Studio&)> script);
};

} // namespace playtest
