// Pictures side by side on a dark backdrop, with their names and sizes, for a person to look at.
#pragma once

#include "svg/Studio.h"

namespace bake {

Image contactSheet(const Studio& studio, const Pictures& pictures, double zoom);

} // namespace bake
