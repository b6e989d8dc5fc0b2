// Conveniences over pugixml.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Element = pugi::xml_node;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names);
void setAttribute(Element element, const char* name, const std::string& value);
/// Adds a transform that applies after the element's own.
void transformBy(Element element, const std::string& transform);
/// The elements below `root`, in the order of the document.
std::vector<Element> descendants(Element root);
std::string serialise(Element element);

} // namespace bake
