// The dictionaries, and the short way to a text in the player's language.
#pragma once

#include "game/foundation/UserDataManager.h"

namespace belmivo {

inline constexpr std::string_view TextDictionary = "json/text.xml";
inline constexpr std::string_view TestDictionary = "json/test.xml";
inline constexpr std::string_view UiTextDictionary = "json/ui_text.xml";
inline constexpr std::string_view BossInfoDictionary = "json/boss_info.xml";

/// The numbers fill the %d of the key. To fill those of the text, pass the result to `numbered`.
template <class... Ints>
std::string localized(std::string_view dictionary, std::string_view key, Ints... numbers) {
    return UserDataManager::getStringTextByKey(dictionary, numbered(key, numbers...));
}

} // namespace belmivo
