// Reading assets, and reading and replacing the files of the save folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string assetPath(std::string_view name);
bool assetExists(std::string_view name);
std::optional<std::string> readAsset(std::string_view name);
/// Throws DataError when the file cannot be read.
std::string requireAsset(std::string_view name);
/// The name of another file in the same folder.
std::string besideAsset(std::string_view name, std::string_view sibling);

struct SavedFile {
    enum Status { Read, Absent, Unreadable };

    Status status = Absent;
    std::string bytes;
};

/// Reads at most `limit` bytes, and never waits: anything but a regular file is Unreadable.
SavedFile readSavedFile(std::string_view name, std::size_t limit);
/// Gives a file of the save folder a second name there, without copying it: `aside`, or `aside.2`, `aside.3` and so
/// on when that is taken, so that nothing kept earlier is replaced. Returns the name, or nothing with a warning.
std::optional<std::string> keepSavedFile(std::string_view name, std::string_view aside);
/// Replaces the file whole or not at all. A failure is logged, once until a write has succeeded again.
bool writeSavedFile(std::string_view name, std::string_view bytes);

} // namespace engine
