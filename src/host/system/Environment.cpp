/*
 * Works out folders and language from the executable's link, environment variables and the user
 * database, falling back where a variable is unset or unusable.
 */
#include "host/system/Environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path homeFolder() {
    if (const std::string home = variable("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

} // namespace

std::string assetFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string saveFolder() {
    const fs::path data = variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back just as a
    // relative one does.
    return (data.is_absolute() ? data : homeFolder() / ".local/share") / "belmivo";
}

std::optional<int> languageNumber(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" becomes "pt", which is found at index 3 and gives
    // number 4.
    const auto* found = std::ranges::find(Languages, locale.substr(0, locale.find_first_of("_-.@")));
    return found == Languages.end() ? std::nullopt : std::optional<int>(found - Languages.begin() + 1);
}

int playerLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (variable(name).empty())
            continue;
        std::istringstream preferences(variable(name));
        for (std::string locale; std::getline(preferences, locale, ':');)
            if (const auto number = languageNumber(locale))
                return *number;
        // The first variable that is set decides alone: LANGUAGE=de with LANG=fr gives English.
        break;
    }
    return English;
}

} // namespace host
