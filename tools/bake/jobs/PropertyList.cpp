/*
 * Builds the document in memory: the constructor makes the root dictionary with its strings,
 * addDictionary appends nested ones after them, and text() writes out the whole.
 */
#include "jobs/PropertyList.h"

#include <sstream>

namespace bake {
namespace {

// A dictionary is a flat row of siblings, each key directly before its value, in the sorted order
// of the map.
void fill(pugi::xml_node dictionary, const PropertyList::Strings& strings) {
    for (const auto& [key, value] : strings) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child("string").text() = value.c_str();
    }
}

} // namespace

PropertyList::PropertyList(const Strings& strings) {
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    root = list.append_child("dict");
    fill(root, strings);
}

void PropertyList::addDictionary(const std::string& key, const Strings& strings) {
    root.append_child("key").text() = key.c_str();
    fill(root.append_child("dict"), strings);
}

std::string PropertyList::text() const {
    std::ostringstream stream;
    document.save(stream, "  ");
    return std::move(stream).str();
}

} // namespace bake
