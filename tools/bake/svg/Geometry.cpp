/*
 * Reads transforms and finds the bounds of elements from a few points that enclose them.
 * boundsOf() asks outlinePoints() for the points; for a group, groupPoints() calls boundsOf() on
 * each child and moves the corners by the child's transform. An element's own transform is
 * therefore not part of its bounds, and strokes are not either. An empty result means unknown, and
 * one such child makes the whole group unknown.
 */
#include "svg/Geometry.h"

#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

struct Point {
    double x, y;
};
using Points = std::vector<Point>;

// Missing arguments count as 0, and an unknown name gives a step that changes nothing.
cairo_matrix_t transformStep(const std::string& name, std::vector<double> values) {
    const size_t given = values.size();
    values.resize(6);
    const double angle = values[0] * std::numbers::pi / 180;
    cairo_matrix_t step{1, 0, 0, 1, 0, 0};
    if (name == "matrix") {
        step = {values[0], values[1], values[2], values[3], values[4], values[5]};
    } else if (name == "translate") {
        cairo_matrix_translate(&step, values[0], values[1]);
    } else if (name == "scale") {
        // A single factor serves both axes: `scale(2)` reads values[0] twice, `scale(2 3)` takes
        // values[1] for y.
        cairo_matrix_scale(&step, values[0], values[given > 1]);
    } else if (name == "rotate") {
        // Each cairo call acts on a point before the ones written above it, so the centre is moved
        // to the origin, turned, and moved back.
        cairo_matrix_translate(&step, values[1], values[2]);
        cairo_matrix_rotate(&step, angle);
        cairo_matrix_translate(&step, -values[1], -values[2]);
    } else if (name == "skewX") {
        step.xy = std::tan(angle);
    } else if (name == "skewY") {
        step.yx = std::tan(angle);
    }
    return step;
}

/// The ends and control points of a path. Arcs and smooth curves have none that enclose them.
std::optional<Points> pathPoints(std::string_view path) {
    constexpr std::string_view commands = "MmLlHhVvCcQqZz";
    // The curves that remain lie within the hull of their control points, so the box encloses
    // them, though it may be larger than needed.
    if (path.find_first_of("AaSsTt") != path.npos)
        return std::nullopt;
    Points points;
    Point pen{}, start{};
    for (size_t at = path.find_first_of(commands), next; at != path.npos; at = next) {
        next = path.find_first_of(commands, at + 1);
        const std::vector<double> values = numbersIn(path.substr(at + 1, next - at - 1));
        const int command = std::toupper(path[at]);
        // How many numbers a segment takes. A command may go on with further segments, as in `L 1
        // 2 3 4`, which gives two points.
        const size_t stride = command == 'C' ? 6 : command == 'Q' ? 4 : command == 'H' || command == 'V' ? 1 : 2;
        for (size_t first = 0; first + stride <= values.size(); first += stride) {
            // The pen moves only once the segment is done, since a relative curve measures its
            // control points and its end from the same place.
            const Point base = std::islower(path[at]) ? pen : Point{};
            if (stride == 1)
                points.push_back(command == 'H' ? Point{base.x + values[first], pen.y}
                                                : Point{pen.x, base.y + values[first]});
            for (size_t pair = first; pair + 2 <= first + stride; pair += 2)
                points.push_back({base.x + values[pair], base.y + values[pair + 1]});
            pen = points.back();
            // Further pairs after a move are lines and leave the start alone.
            if (command == 'M' && first == 0)
                start = pen;
        }
        // In `M10 10 h5 z l1 1` the last line starts from 10,10 again and ends at 11,11.
        if (command == 'Z')
            pen = start;
    }
    return points;
}

std::optional<Points> groupPoints(Element group) {
    Points points;
    for (const Element child : group.children()) {
        const auto box = boundsOf(child);
        if (!box)
            return std::nullopt;
        const cairo_matrix_t transform = transformOf(child);
        // All four corners are needed, since after a rotation any of them may lie outermost.
        for (const double x : {box->x, box->x + box->width})
            for (const double y : {box->y, box->y + box->height}) {
                Point& corner = points.emplace_back(Point{x, y});
                cairo_matrix_transform_point(&transform, &corner.x, &corner.y);
            }
    }
    return points;
}

std::optional<Points> outlinePoints(Element element) {
    // A percentage depends on the size of the viewport, which is not known here. Any attribute
    // that ends in one makes the bounds unknown.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::string_view(attribute.value()).ends_with('%'))
            return std::nullopt;
    const std::string_view kind = element.name();
    const auto get = [&](const char* name) { return element.attribute(name).as_double(); };
    if (kind == "g")
        return groupPoints(element);
    if (kind == "path")
        return pathPoints(element.attribute("d").value());
    // The added `M` turns the list into a path whose first pair is a move and the others lines.
    if (kind == "polygon" || kind == "polyline")
        return pathPoints(std::string("M") + element.attribute("points").value());
    if (kind == "line")
        return Points{{get("x1"), get("y1")}, {get("x2"), get("y2")}};
    if (kind == "rect")
        return Points{{get("x"), get("y")}, {get("x") + get("width"), get("y") + get("height")}};
    if (kind == "circle" || kind == "ellipse") {
        const Point radius = kind == "circle" ? Point{get("r"), get("r")} : Point{get("rx"), get("ry")};
        return Points{{get("cx") - radius.x, get("cy") - radius.y}, {get("cx") + radius.x, get("cy") + radius.y}};
    }
    return std::nullopt;
}

} // namespace

// Whatever is not a number separates numbers, and so does a new sign or a second point: `10-5`
// gives 10 and -5, `1.5.5` gives 1.5 and 0.5.
std::vector<double> numbersIn(std::string_view list) {
    std::vector<double> numbers;
    const char* end = list.data() + list.size();
    for (const char* at = list.data(); at < end;) {
        double number = 0;
        const auto read = std::from_chars(at, end, number);
        if (read.ec == std::errc())
            numbers.push_back(number);
        // Where nothing could be read, the pointer has not moved, and the step of one character
        // keeps the loop from standing still.
        at = std::max(read.ptr, at + 1);
    }
    return numbers;
}

cairo_matrix_t transformOf(Element element) {
    cairo_matrix_t whole{1, 0, 0, 1, 0, 0};
    for (const std::string& text : split(replaced(element.attribute("transform").value(), ",", " "), ')')) {
        const auto [name, values] = splitPair(text, "(");
        const cairo_matrix_t step = transformStep(name, numbersIn(values));
        // The new step acts before those already gathered, as SVG applies the last one first:
        // `translate(10) scale(2)` takes x = 3 to 6, then to 16.
        cairo_matrix_multiply(&whole, &step, &whole);
    }
    return whole;
}

// Needs a `viewBox` of four numbers and, unless the picture is stretched, a width and height. A
// view of 100 by 100 shown at 200 by 100 has scale 1, so 50 more units are visible at the left and
// at the right.
Box visibleBox(Element root) {
    const std::vector<double> view = numbersIn(root.attribute("viewBox").value());
    if (isOneOf(root.attribute("preserveAspectRatio").value(), {"none"}))
        return {view[0], view[1], view[2], view[3]};
    const double width = root.attribute("width").as_double(), height = root.attribute("height").as_double();
    const double scale = std::min(width / view[2], height / view[3]);
    return {view[0] - (width / scale - view[2]) / 2, view[1] - (height / scale - view[3]) / 2, width / scale,
            height / scale};
}

std::optional<Box> boundsOf(Element element) {
    const auto points = outlinePoints(element);
    // A path without points has unknown bounds, not a box of size 0 at the origin.
    if (!points || points->empty())
        return std::nullopt;
    const auto [left, right] = std::ranges::minmax(*points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(*points, {}, &Point::y);
    return Box{left.x, top.y, right.x - left.x, bottom.y - top.y};
}

} // namespace bake
