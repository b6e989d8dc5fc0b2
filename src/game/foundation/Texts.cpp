/*
 * Finds a text in the dictionary for the player's language. Each file is loaded on first use and
 * then kept in memory.
 */
#include "game/foundation/Texts.h"

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace belmivo {

namespace {

struct Dictionaries : NameMap<PropertyList> {};

std::string inPlayersLanguage(std::string_view dictionary) {
    std::string file(dictionary);
    // With the code "de", "json/text.xml" becomes "json/text_de.xml". A name without a dot gets
    // the suffix at its end; an empty code changes nothing.
    if (const std::string_view code = languageCode(g_GameInfo.language); !code.empty())
        file.insert(std::min(file.find('.'), file.size()), fmt::format("_{}", code));
    return file;
}

} // namespace

std::string UserDataManager::getStringTextByKey(std::string_view dictionary, std::string_view key) {
    // An absent file gets an entry too, so it is looked for just once.
    const auto [entry, isNew] = singleton<Dictionaries>().try_emplace(inPlayersLanguage(dictionary));
    auto& [file, list] = *entry;
    if (isNew && assetExists(file))
        list = PropertyList::load(file);
    if (const std::string* text = list.find(key))
        return *text;
    logMissing("text", list.texts.empty() ? file : fmt::format("{} in {}", key, file));
    return {};
}

} // namespace belmivo
