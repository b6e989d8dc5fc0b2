// The value of a --size option.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace host {

/// Reads "720x1280". Throws std::invalid_argument for anything that no window could be.
inline engine::Size parseSize(const std::string& text) {
    constexpr int Least = 90, Most = 8192;
    int width = 0, height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < Least ||
        std::max(width, height) > Most)
        throw std::invalid_argument("--size takes WxH, each from 90 to 8192, such as 720x1280");
    return {width, height};
}

} // namespace host
