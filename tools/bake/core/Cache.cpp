/*
 * Looks up a recipe's fingerprint on disk, and runs the slow work only if no intact entry is
 * there. Sets of files take the same path, packed into one string and unpacked again, even when
 * they have just been made.
 */
#include "core/Cache.h"

#include "core/Error.h"
#include "core/Text.h"

#include <sstream>

namespace bake {
namespace {

std::string bundle(const Outputs& outputs) {
    std::string bytes;
    // The size lets the content hold line breaks or any other bytes: "hi" under "a.txt" becomes
    // "a.txt", "2" and "hi" on successive lines. A path must not contain a line break itself.
    for (const auto& [path, content] : outputs)
        bytes += fmt::format("{}\n{}\n", path, content.size()) + content;
    return bytes;
}

Outputs unbundle(std::string bytes) {
    Outputs outputs;
    std::istringstream stream(std::move(bytes));
    for (std::string path, size; std::getline(stream, path) && std::getline(stream, size);) {
        std::string& content = outputs[path];
        content.resize(std::stoul(size));
        stream.read(content.data(), std::ssize(content));
    }
    return outputs;
}

} // namespace

std::string Cache::bytes(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::string key = digest(recipe);
    // The first two characters of the key name a subfolder, which spreads the entries out.
    const fs::path file = folder / key.substr(0, 2) / key.substr(2);
    // An entry opens with its own fingerprint, so that one cut short by a power failure is made again.
    if (fs::exists(file)) {
        const std::string entry = readFile(file);
        // The limit matters for an entry shorter than a fingerprint, where `substr` would
        // otherwise throw. It leaves an empty rest, and the check below decides.
        std::string kept = entry.substr(std::min(key.size(), entry.size()));
        if (entry.starts_with(digest(kept)))
            return kept;
    }
    std::string made = make();
    writeFile(file, digest(made) + made);
    return made;
}

Outputs Cache::outputs(std::string_view recipe, const std::function<Outputs()>& make) const {
    return unbundle(bytes(recipe, [&] { return bundle(make()); }));
}

} // namespace bake
