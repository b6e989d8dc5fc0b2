/*
 * Parses SVG files and indexes their elements by id. An Element is only a handle into its
 * document, so Definitions are valid no longer than the documents that they were filled from.
 * SharedArt therefore keeps its documents, in a list, where adding one does not move the others.
 */
#include "svg/Source.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>

namespace bake {
namespace {

/// Lets `<` be written plainly between `{{` and `}}`.
std::string escapeComparisons(std::string_view source) {
    std::string escaped;
    bool inside = false;
    // "{{i < 3}}" becomes "{{i &lt; 3}}", which the parser turns back. A quote or the end of a
    // comment also ends the placeholder, so one that is never closed does not affect the markup
    // after it.
    for (size_t at = 0; at < source.size(); ++at) {
        const std::string_view rest = source.substr(at);
        if (rest.starts_with("{{"))
            inside = true;
        else if (rest.starts_with("}}") || rest.starts_with('"') || rest.starts_with("-->"))
            inside = false;
        escaped += inside && rest[0] == '<' ? "&lt;" : rest.substr(0, 1);
    }
    return escaped;
}

} // namespace

pugi::xml_document readSvg(const fs::path& file) {
    const std::string source = escapeComparisons(readFile(file));
    pugi::xml_document document;
    if (const auto parsed = document.load_string(source.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !parsed)
        throw Error("{}:{}: {}", file.string(), 1 + std::ranges::count(source.substr(0, parsed.offset), '\n'),
                    parsed.description());
    if (!document.child("svg"))
        throw Error("{}: the root is not <svg>", file.string());
    return document;
}

void Definitions::addAllBelow(Element root) {
    for (const Element element : descendants(root)) {
        const std::string id = element.attribute("id").value();
        // Such an id is known only once its placeholders are filled, so it cannot be a key yet.
        if (contains(id, "{{"))
            computed.push_back(element);
        else if (!id.empty())
            byId.emplace(id, element);
    }
}

SharedArt::SharedArt(const fs::path& folder) {
    std::vector<std::string> found;
    std::map<std::string, std::string> homes;
    for (const fs::path& file : filesIn(folder, ".svg")) {
        try {
            const Element root = documents.emplace_back(readSvg(file)).child("svg");
            all.addAllBelow(root);
            // Remembers the first file that uses each id, and reports the id when another file has
            // it too. A repeat within one file is not reported.
            for (const Element element : descendants(root))
                if (const auto id = element.attribute("id"))
                    if (const auto [home, first] = homes.emplace(id.value(), file); !first && home->second != file)
                        found.push_back(
                            fmt::format("{}: the id '{}' is also in {}", file.string(), id.value(), home->second));
        } catch (const Error& fault) {
            // An unreadable file costs only its own definitions; the loop goes on with the next.
            found.push_back(fault.what());
        }
    }
    for (const std::string& fault : found)
        faultLines += (faultLines.empty() ? "" : "\n") + fault;
}

} // namespace bake
