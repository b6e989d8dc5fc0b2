// What the machine tells the host: its folders and the player's language.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// `assets` beside the executable.
std::string assetFolder();
/// `belmivo` in $XDG_DATA_HOME.
std::string saveFolder();

/// In the order of the game's language numbers, which start at 1.
inline constexpr std::array<std::string_view, 8> Languages{"en", "fr", "es", "pt", "nl", "ro", "pl", "sk"};
inline constexpr int English = 1;

/// The number of a language code or a locale name such as "pt_BR.UTF-8"; nothing for a language that we do not have.
std::optional<int> languageNumber(std::string_view locale);
/// From the first of LANGUAGE (a list of preferences), LC_ALL, LC_MESSAGES and LANG that is set.
int playerLanguage();

} // namespace host
