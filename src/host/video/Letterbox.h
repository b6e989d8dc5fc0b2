// How the picture lies in a window of another shape.
#pragma once

#include "engine/core/Geometry.h"

namespace host {

/// The largest centred area of the window that has the picture's shape, in whole pixels.
inline engine::Rect letterbox(engine::Size picture, engine::Size window) {
    const float scale = std::min(window.width / picture.width, window.height / picture.height);
    const engine::Size size{std::round(picture.width * scale), std::round(picture.height * scale)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

/// The place in the picture (y up) of a point of the window (y down). It may lie outside.
inline engine::Vec2 toPicture(engine::Vec2 point, engine::Size picture, engine::Size window) {
    const engine::Rect area = letterbox(picture, window);
    return picture.at((point.x - area.x) / area.width, (window.height - point.y - area.y) / area.height);
}

/// The window's size, cut down to the nearest shape that screens are laid out for: from 3:4 to 9:20.
inline engine::Size playableShape(engine::Size window) {
    return {std::min(window.width, window.height * 3 / 4), std::min(window.height, window.width * 20 / 9)};
}

/// Pixels to a design unit for text on a screen of this size. At least 1, since a small window may be enlarged.
inline float glyphDensity(engine::Size screen) {
    return std::max(1.0f, std::min(screen.width / 720, screen.height / 1280));
}

} // namespace host
