// What the command line asks the preview to show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace preview {

struct Options {
    std::string asset;
    std::string output;
    std::string assetFolder;
    std::string background = "#141a2e";

    // Skeletons and particles.
    std::vector<float> times;
    int moments = 4;
    std::optional<float> zoom;
    std::optional<std::array<float, 2>> center;

    // Skeletons.
    std::string atlas;
    std::string skin = "default";
    std::vector<std::string> animations;
    std::vector<std::string> after;
    std::vector<std::string> attachments; ///< each "slot=attachment"

    // Layouts.
    std::string language = "en";
    std::array<int, 2> size{720, 1280};
    bool showHidden = false;
};

} // namespace preview
