/*
 * Both public functions go through adaptFilters(), which looks up each filter that a shape refers
 * to, copies it within `defs`, hands the copy to a callback and points the shape to it. One
 * callback sets a region in units, the other swaps stitched noise for a finished image. mayWiden()
 * refuses filters with feTurbulence and also with the feImage that replaces it, so noise keeps its
 * region whichever function runs first.
 */
#include "svg/Filters.h"

#include "core/Error.h"
#include "core/Text.h"
#include "image/Encoding.h"
#include "image/Noise.h"
#include "svg/Geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bake {
namespace {

/// A blur fades out within this many standard deviations.
constexpr double BlurReach = 3;
/// Holds a shape whose bounds are unknown. The renderer cuts it down to the picture.
constexpr Box Everywhere{-4000, -4000, 8000, 8000};

// Gives the larger of two axes, regardless of sign, and 0 if the attribute is missing or holds no
// number.
double largestIn(Element element, const char* attribute) {
    double largest = 0;
    for (const double number : numbersIn(element.attribute(attribute).value()))
        largest = std::max(largest, std::abs(number));
    return largest;
}

// Brings `120%` and `1.2` to the same number. For a length in units, the number comes back as it
// is.
double share(Element filter, const char* name, double standard) {
    const pugi::xml_attribute attribute = filter.attribute(name);
    return attribute.as_double(standard) / (contains(attribute.value(), "%") ? 100 : 1);
}

// Only a filter that leaves its region to the defaults, or sets it in shares that begin outside
// the shape, is widened. `primitiveUnits` rules a filter out because its lengths may then be
// shares, which reachOf() would take for units.
bool mayWiden(Element filter) {
    const auto paintsRegion = [](Element step) { return isOneOf(step.name(), {"feTurbulence", "feTile", "feImage"}); };
    return filter.first_child() && !filter.attribute("filterUnits") && !filter.attribute("primitiveUnits") &&
           share(filter, "x", -0.1) < 0 && !filter.find_child(paintsRegion);
}

// The terms within a step add up: a blur with deviation 4 reaches 12, and an offset of 3 in the
// same step makes it 15.
double reachOf(Element filter) {
    double reach = 0;
    for (const Element step : filter.children())
        reach = std::max(reach, BlurReach * largestIn(step, "stdDeviation") + largestIn(step, "radius") +
                                    std::max(largestIn(step, "dx"), largestIn(step, "dy")));
    return reach;
}

// Takes the full width although only half of a stroke lies outside its outline, which leaves some
// slack.
double widestStroke(Element element) {
    double widest = 1;
    for (Element outer = element; outer; outer = outer.parent())
        widest = std::max(widest, largestIn(outer, "stroke-width"));
    for (const Element inner : descendants(element))
        widest = std::max(widest, largestIn(inner, "stroke-width"));
    return widest;
}

// The room at the left and top is repeated at the right and bottom; the filter's own `width` and
// `height` are not read.
Box regionAround(const Box& shape, Element filter, double margin) {
    const double x = std::max(margin, -share(filter, "x", -0.1) * shape.width);
    const double y = std::max(margin, -share(filter, "y", -0.1) * shape.height);
    return {shape.x - x, shape.y - y, shape.width + 2 * x, shape.height + 2 * y};
}

bool isStitched(Element step) {
    return isOneOf(step.attribute("stitchTiles").value(), {"stitch"});
}

/// The size of a filter's region in units, for a shape with these bounds.
std::pair<double, double> regionSize(Element filter, const Box& shape) {
    // Without a `width`, SVG's default of 1.2 is a share even if the units are absolute. A shape
    // of 50 by 20 whose filter sets nothing gives 60 by 24.
    const bool absolute = isOneOf(filter.attribute("filterUnits").value(), {"userSpaceOnUse"}) &&
                          filter.attribute("width") && !contains(filter.attribute("width").value(), "%");
    return {share(filter, "width", 1.2) * (absolute ? 1 : shape.width),
            share(filter, "height", 1.2) * (absolute ? 1 : shape.height)};
}

// Changes the step in place, so that attributes such as `result` survive and later steps still
// find their input. Without a frequency the step stays as it was.
void replaceByImage(Element turbulence, double width, double height, double resolution) {
    const std::vector<double> frequency = numbersIn(turbulence.attribute("baseFrequency").value());
    if (frequency.empty())
        return;
    // Noise only meets itself at the edges after a whole number of cells: a width of 200 at
    // frequency 0.013 is 2.6 cells and becomes 3. The minimum of one also keeps the image from
    // having no pixels.
    const auto atLeastOne = [](double count) { return std::max(1, int(std::lround(count))); };
    constexpr const char* colourSpace = "color-interpolation-filters";
    // The step's own setting wins over the one it inherits from the filter. If neither is set, the
    // noise is linear, as SVG has it.
    const Element colourSetter = turbulence.attribute(colourSpace) ? turbulence : turbulence.parent();
    // A single frequency serves both axes, as front and back are then the same number.
    const Noise noise{.columns = atLeastOne(width * frequency.front()),
                      .rows = atLeastOne(height * frequency.back()),
                      .octaves = turbulence.attribute("numOctaves").as_int(1),
                      .seed = turbulence.attribute("seed").as_int(),
                      .turbulent = !isOneOf(turbulence.attribute("type").value(), {"fractalNoise"}),
                      .linear = !isOneOf(colourSetter.attribute(colourSpace).value(), {"sRGB"})};
    const Image tile = tilingNoise(noise, atLeastOne(width * resolution), atLeastOne(height * resolution));
    turbulence.set_name("feImage");
    turbulence.remove_attribute("stitchTiles");
    // Stretches the image over the whole region. By default it would keep its proportions, and
    // rounding to whole pixels could leave a gap at an edge.
    setAttribute(turbulence, "preserveAspectRatio", "none");
    setAttribute(turbulence, "href", encodeDataUrl(tile));
}

/// Gives each shape its own copy of each of its filters that `applies` to, and has the copy adapted.
void adaptFilters(Element root, std::string_view purpose, bool (*applies)(Element filter),
                  const std::function<void(Element shape, Element filter)>& adapt) {
    // Without `defs` each lookup gives an empty element, which both callers' `applies` turn down,
    // so the picture stays as it is.
    Element defs = root.child("defs");
    int copies = 0;
    for (const Element shape : descendants(root)) {
        std::string filters = shape.attribute("filter").value();
        for (const std::string& url : split(filters, ' ')) {
            if (!url.starts_with("url(#"))
                continue;
            const Element filter = defs.find_child_by_attribute("filter", "id", url.substr(5, url.size() - 6).c_str());
            if (!applies(filter))
                continue;
            // A copy for each use, because the region and the noise depend on the size of the
            // shape.
            const Element copy = defs.append_copy(filter);
            // The count starts at 0 in each run, so the purpose is what keeps `wide0` and
            // `stitched0` apart.
            const std::string id = fmt::format("{}{}", purpose, copies++);
            setAttribute(copy, "id", id);
            adapt(shape, copy);
            filters = replaced(filters, url, fmt::format("url(#{})", id));
            // Written only after a replacement, so a shape without a filter does not gain an empty
            // attribute.
            setAttribute(shape, "filter", filters);
        }
    }
}

} // namespace

void widenFilterRegions(Element root) {
    adaptFilters(root, "wide", mayWiden, [](Element shape, Element filter) {
        const std::optional<Box> bounds = boundsOf(shape);
        const Box region = bounds ? regionAround(*bounds, filter, widestStroke(shape) + reachOf(filter)) : Everywhere;
        // Having units set also makes mayWiden() refuse the copy, so it is not widened again.
        setAttribute(filter, "filterUnits", "userSpaceOnUse");
        setAttribute(filter, "x", std::to_string(region.x));
        setAttribute(filter, "y", std::to_string(region.y));
        setAttribute(filter, "width", std::to_string(region.width));
        setAttribute(filter, "height", std::to_string(region.height));
    });
}

// The image is made for one region at one resolution: 60 units at 2 pixels to a unit are 120
// pixels. Where a shape's bounds are unknown, the visible part of the picture stands in for them.
void stitchNoise(Element root, double resolution) {
    const auto hasStitchedNoise = [](Element filter) { return bool(filter.find_child(isStitched)); };
    adaptFilters(root, "stitched", hasStitchedNoise, [&](Element shape, Element filter) {
        const auto [width, height] = regionSize(filter, boundsOf(shape).value_or(visibleBox(root)));
        for (const Element step : filter.children())
            if (isStitched(step))
                replaceByImage(step, width, height, resolution);
    });
}

} // namespace bake
