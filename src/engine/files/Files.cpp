/*
 * Reads assets from one folder, and reads, keeps and replaces files in the save folder, both of
 * which the platform names. File access goes through Descriptor, which closes what it opened. A
 * save is written to a temporary file beside the target, synced and then renamed over it, so a
 * reader finds either the old content or the new. The steps report failure by their result and
 * leave the reason in errno for the log.
 */
#include "engine/files/Files.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// Of one file, in the save folder.
constexpr int MostKeptFiles = 100;

// Owns one file descriptor and cannot be copied, so it is closed once. When opening fails, it
// holds a negative number and the destructor leaves it alone.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    // Also false when the file did not open, since fsync refuses a negative descriptor.
    bool sync() const { return ::fsync(number_) == 0; }

    bool isRegularFile() const {
        struct stat status {};
        return ::fstat(number_, &status) == 0 && S_ISREG(status.st_mode);
    }

    /// At most `limit` bytes.
    std::optional<std::string> readAll(std::size_t limit = std::string::npos) const {
        std::string bytes;
        char block[16384];
        while (bytes.size() < limit) {
            // The last block is cut to what the limit still allows: for 20000 bytes, at most 16384
            // and then 3616. An interrupted read is tried again.
            const ssize_t count = ::read(number_, block, std::min(sizeof block, limit - bytes.size()));
            if (count > 0)
                bytes.append(block, static_cast<std::size_t>(count));
            else if (count == 0)
                break;
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only part of the bytes, so the loop goes on with the rest.
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int number_;
};

struct SaveHealth {
    bool failing = false;
};

std::string savePath(std::string_view name) {
    return fmt::format("{}/{}", platform().saveFolder, name);
}

// Lets the host make a chosen step of a save fail. Without such a hook each step may go ahead.
bool mayTake(WriteStep step) {
    if (!platform().failsAt || !platform().failsAt(step))
        return true;
    // Gives the simulated failure a reason that the log can print.
    errno = EIO;
    return false;
}

/// Leaves the reason for a failure in errno.
bool makeSaveFolder() {
    std::error_code failure;
    std::filesystem::create_directories(platform().saveFolder, failure);
    errno = failure.value();
    return !failure;
}

/// Leaves the reason for a failure in errno.
bool replaceFile(const std::string& path, const std::string& temporary, std::string_view bytes) {
    if (!makeSaveFolder() || !mayTake(WriteStep::Create))
        return false;
    // Made afresh, so that a link left in its place is never written through.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return false;
    // O_EXCL refuses a file that has appeared since the unlink.
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // The order matters, and each step runs only if the one before succeeded. The bytes are synced
    // before the rename, so the real name never refers to content that is not yet on disk. The
    // folder is synced last, to make the rename itself last.
    return file.isOpen() &&                                                                //
           mayTake(WriteStep::Write) && file.writeAll(bytes) &&                            //
           mayTake(WriteStep::Sync) && file.sync() &&                                      //
           mayTake(WriteStep::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0 && //
           mayTake(WriteStep::SyncFolder) && Descriptor(platform().saveFolder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace

std::string assetPath(std::string_view name) {
    return fmt::format("{}/{}", platform().assetFolder, name);
}

bool assetExists(std::string_view name) {
    return ::access(assetPath(name).c_str(), R_OK) == 0;
}

std::optional<std::string> readAsset(std::string_view name) {
    const Descriptor file(assetPath(name), O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

std::string requireAsset(std::string_view name) {
    if (auto bytes = readAsset(name))
        return *std::move(bytes);
    throw DataError(name, "the file is missing or cannot be read");
}

std::string besideAsset(std::string_view name, std::string_view sibling) {
    // Keeps the name up to its last slash: beside "ui/a.json", "b.png" becomes "ui/b.png". Without
    // a slash, rfind gives npos, and adding 1 wraps to 0, so the folder part is empty.
    return fmt::format("{}{}", name.substr(0, name.rfind('/') + 1), sibling);
}

SavedFile readSavedFile(std::string_view name, std::size_t limit) {
    // Opening a pipe or a device could wait for ever, or mean something to the device.
    const Descriptor file(savePath(name), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.isOpen())
        return {errno == ENOENT || errno == ENOTDIR ? SavedFile::Absent : SavedFile::Unreadable, {}};
    // Asks the open descriptor and not the path, so the file that is checked is the one that is
    // read.
    if (!file.isRegularFile())
        return {SavedFile::Unreadable, {}};
    // A longer file comes back cut at the limit and still counts as Read.
    if (auto bytes = file.readAll(limit))
        return {SavedFile::Read, *std::move(bytes)};
    return {SavedFile::Unreadable, {}};
}

std::optional<std::string> keepSavedFile(std::string_view name, std::string_view aside) {
    const std::string path = savePath(name);
    for (int copy = 1; copy <= MostKeptFiles; ++copy) {
        std::string kept = copy == 1 ? std::string(aside) : fmt::format("{}.{}", aside, copy);
        // link fails with EEXIST when the name is taken, so testing for the name and claiming it
        // are one step. Only that error moves on to the next number.
        if (::link(path.c_str(), savePath(kept).c_str()) == 0)
            return kept;
        if (errno != EEXIST)
            break;
    }
    logWarning("cannot keep {} as {}: {}", path, aside, std::strerror(errno));
    return std::nullopt;
}

bool writeSavedFile(std::string_view name, std::string_view bytes) {
    const std::string path = savePath(name);
    const std::string temporary = fmt::format("{}.tmp", path);
    const bool written = replaceFile(path, temporary, bytes);
    // One flag serves the whole save folder, so a success with any file lets the next failure be
    // logged again.
    bool& failing = singleton<SaveHealth>().failing;
    if (!written) {
        if (!failing)
            logWarning("cannot save {}: {}", path, std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    failing = !written;
    return written;
}

} // namespace engine
