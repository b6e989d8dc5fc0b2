/*
 * Replaces the filters of each element by copies whose region is given in the picture's units. The
 * region is the element's bounds plus a margin for strokes and for the reach of the filter's
 * steps. The originals in `defs` stay unchanged, since shapes of other sizes may refer to them.
 */
#include "svg/FilterRegions.h"

#include "core/Error.h"
#include "core/Text.h"
#include "svg/Geometry.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// A blur fades out within this many standard deviations.
constexpr double BlurReach = 3;
/// Holds a shape whose bounds are unknown. The renderer cuts it down to the picture.
constexpr Box Everywhere{-4000, -4000, 8000, 8000};

// An attribute may hold one number for each axis, as in `2 5`, which gives 5. The sign is dropped
// because the margin is the same on opposite sides. A missing attribute gives 0.
double largestIn(Element element, const char* attribute) {
    double largest = 0;
    for (const double number : numbersIn(element.attribute(attribute).value()))
        largest = std::max(largest, std::abs(number));
    return largest;
}

// `-10%` and `-0.1` both give -0.1. The standard value counts only if the attribute is missing.
double share(Element filter, const char* name, double standard) {
    const pugi::xml_attribute attribute = filter.attribute(name);
    return attribute.as_double(standard) / (contains(attribute.value(), "%") ? 100 : 1);
}

// An id that was not found arrives as an empty element, which has no first child and is refused
// too.
bool mayWiden(Element filter) {
    const auto paintsRegion = [](Element step) { return isOneOf(step.name(), {"feTurbulence", "feTile", "feImage"}); };
    return filter.first_child() && !filter.attribute("filterUnits") && !filter.attribute("primitiveUnits") &&
           share(filter, "x", -0.1) < 0 && !filter.find_child(paintsRegion);
}

// A shadow with deviation 2, `dx` 3 and `dy` 5 reaches 3 * 2 + 5 = 11.
double reachOf(Element filter) {
    double reach = 0;
    for (const Element step : filter.children())
        reach = std::max(reach, BlurReach * largestIn(step, "stdDeviation") + largestIn(step, "radius") +
                                    std::max(largestIn(step, "dx"), largestIn(step, "dy")));
    return reach;
}

// Looks outward because a stroke width is inherited, and inward because a group's filter covers
// its children. SVG's own default is 1.
double widestStroke(Element element) {
    double widest = 1;
    for (Element outer = element; outer; outer = outer.parent())
        widest = std::max(widest, largestIn(outer, "stroke-width"));
    for (const Element inner : descendants(element))
        widest = std::max(widest, largestIn(inner, "stroke-width"));
    return widest;
}

// The margin keeps room where a share gives none, as for the height of a level line. With width
// 100, share -0.1 and margin 6, each side gets 10 and the region is 120 wide.
Box regionAround(const Box& shape, Element filter, double margin) {
    const double x = std::max(margin, -share(filter, "x", -0.1) * shape.width);
    const double y = std::max(margin, -share(filter, "y", -0.1) * shape.height);
    return {shape.x - x, shape.y - y, shape.width + 2 * x, shape.height + 2 * y};
}

} // namespace

void widenFilterRegions(Element root) {
    Element defs = root.child("defs");
    int copies = 0;
    for (const Element element : descendants(root)) {
        if (!element.attribute("filter") || isOneOf(element.name(), {"use", "svg"}))
            continue;
        const std::optional<Box> shape = boundsOf(element);
        // Grows along the list, since each filter gets what the ones before it have spread: stroke
        // 1 and reaches 6 and 9 give margins of 7, then 16.
        double margin = widestStroke(element);
        std::string filters = element.attribute("filter").value();
        for (const std::string& url : split(filters, ' ')) {
            if (!url.starts_with("url(#"))
                continue;
            // `url(#` is 5 characters and the bracket one more: `url(#glow)` has 10, which leaves
            // 4 for the id.
            const Element filter = defs.find_child_by_attribute("filter", "id", url.substr(5, url.size() - 6).c_str());
            if (!mayWiden(filter))
                continue;
            margin += reachOf(filter);
            const Box region = shape ? regionAround(*shape, filter, margin) : Everywhere;
            const Element copy = defs.append_copy(filter);
            const std::string id = fmt::format("wide{}", copies++);
            setAttribute(copy, "id", id);
            // Without this, the numbers below would be read as shares of the shape.
            setAttribute(copy, "filterUnits", "userSpaceOnUse");
            setAttribute(copy, "x", std::to_string(region.x));
            setAttribute(copy, "y", std::to_string(region.y));
            setAttribute(copy, "width", std::to_string(region.width));
            setAttribute(copy, "height", std::to_string(region.height));
            filters = replaced(filters, url, fmt::format("url(#{})", id));
        }
        setAttribute(element, "filter", filters);
    }
}

} // namespace bake
