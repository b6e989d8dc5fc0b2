/*
 * Reads and writes whole files as raw bytes, and lists folders in a fixed order. A write goes to a
 * draft beside the target and is then renamed over it, so a reader sees the old content or the
 * new, but no half.
 */
#include "core/Files.h"

#include "core/Error.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error("{}: cannot be read", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has no parent path; making it absolute first gives the current folder
    // instead of an empty path.
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread's id keeps simultaneous writers of one file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Error("{}: cannot be written", file.string());
    }
    fs::rename(draft, file);
}

Paths filesIn(const fs::path& place, std::string_view ending) {
    if (fs::is_regular_file(place))
        return place.string().ends_with(ending) ? Paths{place} : Paths{};
    Paths files;
    for (const fs::path& entry : entriesOf(place))
        std::ranges::move(filesIn(entry, ending), std::back_inserter(files));
    return files;
}

Paths entriesOf(const fs::path& folder) {
    Paths entries;
    if (fs::is_directory(folder))
        for (const fs::path& entry : fs::directory_iterator(folder))
            if (!entry.filename().string().starts_with('.'))
                entries.push_back(entry);
    // Directory iteration has no defined order; sorting makes results repeatable.
    std::ranges::sort(entries);
    return entries;
}

} // namespace bake
