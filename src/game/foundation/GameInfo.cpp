/*
 * Holds the run record and turns its language number into a text code.
 */
#include "game/foundation/GameInfo.h"

namespace belmivo {

GameInfo g_GameInfo;

std::string_view languageCode(int language) {
    // Codes follow the enum's order from 1, so French, 2, takes index 1, "fr".
    constexpr std::string_view Codes[] = {"en", "fr", "es", "pt", "nl", "ro", "pl", "sk"};
    return language >= English && language <= Slovak ? Codes[language - English] : "";
}

std::string_view languageSkin() {
    const std::string_view code = languageCode(g_GameInfo.language);
    return code.empty() ? languageCode(English) : code;
}

} // namespace belmivo
