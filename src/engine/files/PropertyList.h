// XML property lists: dictionaries whose values are texts or further dictionaries.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct PropertyList {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, PropertyList, std::less<>> dictionaries;

    /// Throws DataError when the asset is missing or malformed.
    static PropertyList load(std::string_view name);

    const std::string* find(std::string_view key) const;
};

} // namespace engine
