/*
 * Small helpers that read, change and print pugixml trees.
 */
#include "svg/Xml.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

void collect(Element parent, std::vector<Element>& found) {
    for (const Element child : parent.children())
        if (child.type() == pugi::node_element) {
            // A parent goes in before its children, which gives document order. The finished list
            // is a snapshot, so callers may set attributes while they walk it.
            found.push_back(child);
            collect(child, found);
        }
}

} // namespace

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

void setAttribute(Element element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

void transformBy(Element element, const std::string& transform) {
    const std::string own = element.attribute("transform").value();
    // SVG applies the rightmost transform first, so the new one goes in front.
    setAttribute(element, "transform", own.empty() ? transform : transform + " " + own);
}

std::vector<Element> descendants(Element root) {
    std::vector<Element> found;
    collect(root, found);
    return found;
}

std::string serialise(Element element) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which could show up as spaces inside texts.
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace bake
