// Reading, writing and listing files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

std::string readFile(const fs::path& file);
/// Replaces a file whole, so that no other process sees half of it. Makes its folder.
void writeFile(const fs::path& file, std::string_view bytes);
/// The files at or below `place` whose names end in `ending`, in order, without hidden ones.
Paths filesIn(const fs::path& place, std::string_view ending = "");
/// The files and folders directly in `folder`, in order, without hidden ones.
Paths entriesOf(const fs::path& folder);

} // namespace bake
