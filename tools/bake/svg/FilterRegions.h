// Room for blurs. SVG measures a filter's region in shares of the shape's size, which cuts the glow of a small or thin
// shape off square and hides a straight line altogether.
#pragma once

#include "svg/Xml.h"

namespace bake {

/// Gives each filtered element of an expanded picture a region that holds its stroke, blur and shadow. Filters that
/// paint their region (noise), or that are confined to the shape's box, stay as they are.
void widenFilterRegions(Element root);

} // namespace bake
