// Adapts the filters of an expanded picture to the shapes that use them, so that they do what the artist meant.
#pragma once

#include "svg/Xml.h"

namespace bake {

/// SVG measures a filter's region in shares of the shape's size, which cuts the glow of a small shape off square and
/// hides a straight line altogether. This gives each shape a region that holds its stroke, blur and shadow. Filters
/// that paint their region (noise), or that are confined to the shape's box, stay as they are.
void widenFilterRegions(Element root);

/// librsvg's `stitchTiles` leaves seams. This replaces such noise by an image of noise that does tile over the
/// filter's region, with `resolution` pixels to a unit.
void stitchNoise(Element root, double resolution);

} // namespace bake
