/*
 * Lists the jobs that turn text sources into assets: one for each file of the kinds in a table,
 * one for each folder of translations and one for each font list. Listing reads no contents; files
 * are read and checked when a job's function runs. Errors in a source are thrown from there, with
 * the line where it is known.
 */
#include "core/Error.h"
#include "core/Text.h"
#include "jobs/Plan.h"
#include "jobs/PropertyList.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>

namespace bake {
namespace {

std::string unchanged(const std::string& text) {
    return text;
}

// Only checks the syntax and hands back the very same text. The error's line is one more than the
// line breaks before its offset.
std::string checkedJson(const std::string& text) {
    rapidjson::StringStream stream(text.c_str());
    rapidjson::BaseReaderHandler<> ignoreValues;
    if (const rapidjson::ParseResult parsed = rapidjson::Reader().Parse(stream, ignoreValues); parsed.IsError())
        throw Error("line {}: {}", 1 + std::ranges::count(text.substr(0, parsed.Offset()), '\n'),
                    rapidjson::GetParseError_En(parsed.Code()));
    return text;
}

// Old carriage returns go first, or "\r\n" would become "\r\r\n". An open last line is closed, so
// "a\nb" gives "a\r\nb\r\n", while empty text stays empty.
std::string withCrLf(const std::string& text) {
    const bool lastLineIsOpen = !text.empty() && !text.ends_with('\n');
    return replaced(replaced(text, "\r", "") + (lastLineIsOpen ? "\n" : ""), "\n", "\r\n");
}

/// The `key = value` lines of a text.
PropertyList::Strings settingsIn(const std::string& text) {
    PropertyList::Strings settings;
    for (const Line& line : meaningfulLines(text))
        within(fmt::format("line {}", line.number), [&] {
            // Inserting keeps the first value and reports the second, so a repeated key is an
            // error and doesn't silently win.
            if (const auto [setting, isNew] = settings.insert(splitPair(line.text, "=")); !isNew)
                throw Error("'{}' is given twice", setting->first);
        });
    return settings;
}

std::string particleList(const std::string& text) {
    return PropertyList(settingsIn(text)).text();
}

/// A kind of source where one file makes one asset.
struct Conversion {
    const char* folder;
    const char* ending;
    const char* assetFolder;
    const char* assetEnding;
    std::string (*convert)(const std::string&);
};

// The asset keeps its path below the source folder: "particles/fire/smoke.txt" becomes
// "particles/fire/smoke.plist". Layouts go to the top of the assets folder and stay JSON text
// despite their new ending.
constexpr Conversion Conversions[] = {
    {"layouts", ".json", "", ".csb", checkedJson},   {"spine", ".json", "spine", ".json", checkedJson},
    {"json", ".json", "json", ".json", checkedJson}, {"particles", ".txt", "particles", ".plist", particleList},
    {"data", ".csv", "data", ".csv", withCrLf},      {"shader", ".vsh", "shader", ".vsh", unchanged},
    {"shader", ".fsh", "shader", ".fsh", unchanged},
};

Outputs dictionaryFiles(const fs::path& folder) {
    const Dictionary dictionary = readDictionary(folder);
    const std::string name = "json/" + folder.filename().string();
    Outputs outputs;
    for (const char* language : Languages) {
        PropertyList::Strings texts;
        for (const auto& [key, translations] : dictionary)
            texts[key] = translations.at(language);
        outputs[fmt::format("{}_{}.xml", name, language)] = PropertyList(texts).text();
    }
    // The base language is also stored without a suffix. It must be among the languages, or this
    // lookup would add an empty file.
    outputs[name + ".xml"] = outputs[fmt::format("{}_{}.xml", name, BaseLanguage)];
    return outputs;
}

Outputs trueTypeFonts(const fs::path& list) {
    Outputs outputs;
    // The left side names the asset and the right side is the path of the font to copy.
    for (const auto& [name, installed] : settingsIn(readFile(list)))
        outputs["bmfont/" + name] = readFile(installed);
    return outputs;
}

} // namespace

void addDataJobs(const Workshop& workshop, Jobs& jobs) {
    for (const Conversion& kind : Conversions) {
        const fs::path folder = workshop.content / kind.folder;
        for (const fs::path& file : filesIn(folder, kind.ending)) {
            const fs::path asset =
                kind.assetFolder / file.lexically_relative(folder).replace_extension(kind.assetEnding);
            // Captures copies, the table row included, because the function runs after this loop
            // has moved on.
            jobs.push_back({file, {file}, [=] { return Outputs{{asset, kind.convert(readFile(file))}}; }});
        }
    }
    // A folder's texts are baked together, as each output draws on the whole dictionary. Loose
    // files beside the folders are passed over.
    for (const fs::path& folder : entriesOf(workshop.content / "texts"))
        if (fs::is_directory(folder))
            jobs.push_back({folder, filesIn(folder, ".txt"), [=] { return dictionaryFiles(folder); }});
    for (const fs::path& list : filesIn(workshop.content / "fonts/truetype.txt"))
        jobs.push_back({list, {list}, [=] { return trueTypeFonts(list); }});
}

} // namespace bake
