// Fractal gradient noise that tiles in both directions, with the look of SVG's feTurbulence.
#pragma once

#include "image/Image.h"

namespace bake {

struct Noise {
    /// Cells of the first octave across and down the tile.
    int columns = 1, rows = 1;
    int octaves = 1;
    int seed = 0;
    /// Sums the octaves' magnitudes, in place of their values about a half.
    bool turbulent = false;
    /// The colour values are linear light, to be encoded as sRGB.
    bool linear = false;
};

/// Each of the four channels is noise of its own.
Image tilingNoise(const Noise& noise, int width, int height);

} // namespace bake
