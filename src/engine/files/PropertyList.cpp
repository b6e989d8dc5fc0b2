/*
 * Turns an XML property list into nested maps of copied texts. The asset is parsed as a whole,
 * then the outermost dictionary is walked in pairs of key and value, and an inner dictionary is
 * read by the same function one level deeper. Whatever breaks the pairing throws a DataError.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int MaxDepth = 16;

PropertyList readDictionary(pugi::xml_node dictionary, std::string_view file, int depth) {
    if (depth > MaxDepth)
        throw DataError(file, "dictionaries are nested too deeply");

    PropertyList list;
    // An empty dictionary written with blanks inside has them as its sole child, since load keeps
    // such text. Without this test the loop would take them for a misplaced key.
    if (!dictionary.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }))
        return list;
    for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (key.name() != std::string_view("key"))
            throw DataError(file, fmt::format("<{}> stands where a <key> belongs", key.name()));
        // After a key that ends the dictionary this is a null node with an empty name, which falls
        // through to the error below.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        if (kind == "string")
            list.texts.emplace(key.child_value(), value.child_value());
        else if (kind == "dict")
            list.dictionaries.emplace(key.child_value(), readDictionary(value, file, depth + 1));
        else
            throw DataError(file, fmt::format("the key \"{}\" has no <string> or <dict>", key.child_value()));
    }
    return list;
}

} // namespace

PropertyList PropertyList::load(std::string_view name) {
    const std::string bytes = requireAsset(name);
    pugi::xml_document document;
    // Blank text is kept only where it is its parent's sole child: a string of one space survives,
    // while the indentation between keys is dropped.
    constexpr unsigned KeepingBlankTexts = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size(), KeepingBlankTexts); !result)
        throw DataError(name, fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        throw DataError(name, "there is no <plist> holding a <dict>");
    return readDictionary(root, name, 0);
}

const std::string* PropertyList::find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

} // namespace engine
