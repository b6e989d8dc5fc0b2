// A fresh folder that is removed, with all that it holds, when the object goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    /// The path for a new file, with the folders on the way made.
    std::filesystem::path prepare(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

} // namespace support
