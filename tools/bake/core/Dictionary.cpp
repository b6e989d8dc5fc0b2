/*
 * Reads text files in which an unindented key is followed by indented "language: text" lines, and
 * checks an entry as soon as its lines end. Lookups go through a store that reads a dictionary's
 * folder on first use and keeps the result. Failures inside an entry gain its file, line and key
 * on the way out.
 */
#include "core/Dictionary.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>

namespace bake {
namespace {

/// The conversions of a format, in order: "ds" for "%d of %s, 100%%".
std::string placeholders(std::string_view text) {
    std::string conversions;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Skips width and precision, so "%02d" counts as "d". In "%%" this lands on the second
        // sign, which is no conversion, and the search goes on after it.
        at = text.find_first_not_of("0123456789.", at + 1);
        if (at == text.npos)
            break;
        if (contains("dsfi", text.substr(at, 1)))
            conversions += text[at];
    }
    return conversions;
}

void addTranslation(Translations& translations, std::string_view line) {
    const auto [language, text] = splitPair(line, ":");
    if (language != "all" && std::ranges::find(Languages, language) == Languages.end())
        throw Error("unknown language '{}'", language);
    // A backslash followed by n in the file becomes a real line break. `emplace` leaves an
    // existing text alone and reports it, which is how a repeat is noticed.
    if (!translations.emplace(language, replaced(text, "\\n", "\n")).second)
        throw Error("'{}' is given twice", language);
}

void complete(Translations& translations) {
    // Taking "all" out keeps it from staying in the finished entry as if it were a language.
    const auto forAll = translations.extract("all");
    for (const char* language : Languages) {
        // This fills only the gaps: a language with a text of its own keeps it.
        if (forAll)
            translations.emplace(language, forAll.mapped());
        if (!translations.contains(language))
            throw Error("'{}' is missing", language);
        // The base language comes first in the list, so its text is already filled in and checked
        // when the others are compared with it. Order counts too: "%d %s" does not match "%s %d".
        if (placeholders(translations[language]) != placeholders(translations[BaseLanguage]))
            throw Error("the placeholders of '{}' differ from those of '{}'", language, BaseLanguage);
    }
}

void readEntries(const fs::path& file, Dictionary& dictionary) {
    const std::vector<Line> lines = meaningfulLines(readFile(file));
    const auto indented = [](const Line& line) { return line.text[0] == ' ' || line.text[0] == '\t'; };
    // There is no step here because the inner loop moves `line` on, past the key and its
    // translations to the next key or the end.
    for (auto line = lines.begin(); line != lines.end();) {
        const std::string key = trimmed(line->text);
        within(fmt::format("{}:{}: {}", file.string(), line->number, key), [&] {
            if (dictionary.contains(key))
                throw Error("the dictionary already has this key");
            Translations& translations = dictionary[key];
            while (++line != lines.end() && indented(*line))
                addTranslation(translations, line->text);
            complete(translations);
        });
    }
}

} // namespace

Dictionary readDictionary(const fs::path& folder) {
    Dictionary dictionary;
    // All files add to the same dictionary, so a key repeated in another file is caught as well.
    for (const fs::path& file : filesIn(folder, ".txt"))
        readEntries(file, dictionary);
    return dictionary;
}

std::string Texts::find(std::string_view reference, const std::string& language) const {
    const auto [name, key] = splitPair(reference, ":");
    // The lock is held during the reading too, so threads that ask for the same dictionary at once
    // do not both read it.
    const std::scoped_lock lock(mutex);
    if (!dictionaries.contains(name))
        dictionaries.emplace(name, readDictionary(folder / name));
    const Dictionary& dictionary = dictionaries[name];
    if (!dictionary.contains(key))
        throw Error("there is no text {}:{}", name, key);
    return dictionary.at(key).at(language);
}

} // namespace bake
