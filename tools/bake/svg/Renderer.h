// Turns an expanded picture into pixels.
#pragma once

#include "image/Image.h"

namespace bake {

/// Stretches the picture over `width` by `height` pixels, after fitting its texts and rendering its soft groups.
Image renderSvg(const std::string& svg, int width, int height);

} // namespace bake
