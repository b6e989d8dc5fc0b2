/*
 * Goes through four dictionaries in each language from English to Slovak and holds each text
 * against the base file: the placeholders must be the same in the same order, and a label made of
 * it in two fonts must log no missing letter.
 */
#include "engine/files/PropertyList.h"
#include "engine/ui/Label.h"
#include "game/foundation/Texts.h"
#include "support/Fixtures.h"

namespace support {
namespace {

using namespace belmivo;
using Dictionaries = HostFixture;

// Strings together each percent sign and the character after it. The search resumes two characters
// on, so a doubled sign counts once: "%d of %d, 5%%" gives "%d%d%%".
std::string placeholdersOf(const std::string& text) {
    std::string found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
        found += text.substr(at, 2);
    return found;
}

// A key that a language lacks, and a letter that a font lacks, are logged errors, which fail the test.
TEST_F(Dictionaries, EveryTextIsInEveryLanguageWithItsPlaceholdersAndLetters) {
    launchEmpty();
    for (const std::string_view dictionary : {TextDictionary, TestDictionary, UiTextDictionary, BossInfoDictionary}) {
        const PropertyList base = PropertyList::load(dictionary);
        // An empty dictionary would pass the loops below without a single check.
        ASSERT_FALSE(base.texts.empty());
        for (g_GameInfo.language = English; g_GameInfo.language <= Slovak; ++g_GameInfo.language) {
            for (const auto& [key, english] : base.texts) {
                const std::string text = UserDataManager::getStringTextByKey(dictionary, key);
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(english)) << key << " in " << languageSkin();
                for (const char* font : {"bmfont/game_2.ttf", "bmfont/game_3.ttf"})
                    create<Label>(text, font);
            }
        }
    }
}

} // namespace
} // namespace support
