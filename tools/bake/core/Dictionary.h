// The game's texts in all its languages, read from the folders of content/texts.
#pragma once

#include "core/Files.h"

#include <array>
#include <map>
#include <mutex>

namespace bake {

inline constexpr std::array Languages = {"en", "fr", "es", "pt", "nl", "ro", "pl", "sk"};
inline constexpr const char* BaseLanguage = Languages[0];

/// A text by its language.
using Translations = std::map<std::string, std::string>;
using Dictionary = std::map<std::string, Translations>;

/// Fails on a repeated key, a missing language, or placeholders that differ between languages.
Dictionary readDictionary(const fs::path& folder);

/// All dictionaries, each read when it is first asked for, so that a fault in one spoils only what uses it.
class Texts {
public:
    explicit Texts(fs::path folder) : folder(std::move(folder)) {}

    /// `reference` is "dictionary:key".
    std::string find(std::string_view reference, const std::string& language) const;

private:
    fs::path folder;
    mutable std::mutex mutex;
    mutable std::map<std::string, Dictionary> dictionaries;
};

} // namespace bake
