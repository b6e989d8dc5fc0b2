// Writes an XML property list of strings and dictionaries.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace bake {

class PropertyList {
public:
    using Strings = std::map<std::string, std::string>;

    explicit PropertyList(const Strings& strings);

    void addDictionary(const std::string& key, const Strings& strings);
    std::string text() const;

private:
    pugi::xml_document document;
    pugi::xml_node root;
};

} // namespace bake
