/*
 * Makes a uniquely named folder under the system's temporary one, and resolves the names given to
 * its methods against it until the destructor removes the tree.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "belmivo-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::prepare(std::string_view name) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    fs::remove(file); // it may be a link to a file that must stay as it is
    return file;
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    // The unnamed stream closes at the end of the statement, so a read that follows finds the
    // bytes on disk.
    std::ofstream(prepare(name), std::ios::binary) << bytes;
}

std::optional<std::string> TemporaryFolder::read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace support
