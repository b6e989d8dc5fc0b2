/*
 * Checks that the player's language and the save folder follow the environment, using Variable to
 * set an entry for one scope and then put the old state back, set or unset.
 */
#include "host/system/Environment.h"

#include <gtest/gtest.h>

namespace host {
namespace {

/// Sets a variable, or clears it for null, until the end of the scope.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* earlier = getenv(name))
            earlier_ = earlier;
        set(value);
    }
    ~Variable() { set(earlier_ ? earlier_->c_str() : nullptr); }

private:
    void set(const char* value) { value ? setenv(name_, value, true) : unsetenv(name_); }

    const char* name_;
    std::optional<std::string> earlier_;
};

TEST(Environment, LanguageComesFromTheFirstVariableThatIsSet) {
    // An empty LANGUAGE counts as unset, so LC_ALL decides. A lone "de_DE" yields 1, as when
    // nothing is set, so the 5 for "de:nl:en" comes from a later entry of the list.
    const struct {
        const char *language, *all, *lang;
        int number;
    } cases[] = {
        {nullptr, nullptr, nullptr, 1},  {nullptr, nullptr, "sk_SK.UTF-8", 8}, {"", "pt_BR", "fr_FR", 4},
        {"de:nl:en", "pl_PL", "fr", 5},  {nullptr, "de_DE", "fr_FR", 1},       {nullptr, nullptr, "C.UTF-8", 1},
        {nullptr, nullptr, "rof_TZ", 1},
    };
    for (const auto& [language, all, lang, number] : cases) {
        const Variable set[] = {{"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", nullptr}, {"LANG", lang}};
        EXPECT_EQ(playerLanguage(), number) << (lang ? lang : "nothing set");
    }
}

TEST(Environment, SavesGoToTheDataFolderWhenThatIsAnAbsolutePath) {
    const Variable home("HOME", "/home/pilot");
    for (const auto& [data, folder] : {std::pair{"/data", "/data/belmivo"},
                                       {"relative", "/home/pilot/.local/share/belmivo"},
                                       {nullptr, "/home/pilot/.local/share/belmivo"}}) {
        const Variable set("XDG_DATA_HOME", data);
        EXPECT_EQ(saveFolder(), folder);
    }
}

} // namespace
} // namespace host
