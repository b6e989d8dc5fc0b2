// Where the elements of plain SVG lie.
#pragma once

#include "svg/Xml.h"

#include <cairo.h>

#include <optional>

namespace bake {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The numbers in a list such as "0 -4.5,3".
std::vector<double> numbersIn(std::string_view list);
cairo_matrix_t transformOf(Element element);
/// The part of the drawing that a root with a `width`, a `height` and a `viewBox` shows.
Box visibleBox(Element root);
/// A box around an element's outline, before its own transform: generous for curves, and unknown for text.
std::optional<Box> boundsOf(Element element);

} // namespace bake
