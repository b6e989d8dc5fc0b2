/*
 * Keeps the scripts of the shot areas by name and runs the chosen ones, or all of them if none is
 * named. Areas enrol themselves through constants as the program starts. Each runs in a studio of
 * its own, and an exception from one is reported without stopping the next.
 */
#include "shots/Studio.h"

#include "Commands.h"

#include <fmt/format.h>

#include <ranges>

namespace playtest {
namespace {

auto& scripts() {
    // Local, so that it exists by its first use, in whatever order the ShotArea constants of the
    // various files are built.
    static std::map<std::string, std::function<void(Studio&)>> byArea;
    return byArea;
}

} // namespace

ShotArea::ShotArea(std::string name, std::function<void(Studio&)> script) {
    scripts().emplace(std::move(name), std::move(script));
}

void takeShots(const HostSettings& settings, Report& report, const std::string& folder,
               const std::vector<std::string>& areas) {
    const auto known = std::views::keys(scripts());
    // All names are checked first, so a wrong one throws before anything is shot.
    for (const std::string& area : areas) {
        if (!scripts().contains(area))
            throw std::invalid_argument(fmt::format("no area {}; there are: {}", area, fmt::join(known, ", ")));
    }

    std::filesystem::create_directories(folder);
    int shots = 0;
    for (const std::string& area : areas.empty() ? std::vector(known.begin(), known.end()) : areas) {
        Studio studio(settings, report, fmt::format("{}/{}_", folder, area));
        try {
            scripts()[area](studio);
        } catch (const std::exception& error) {
            report.fail(fmt::format("{}: {}", area, error.what()));
        }
        shots += studio.shots();
    }
    report.add("shots", shots);
}

} // namespace playtest
