/*
 * Tells from a few bytes at the right place whether a media file was cut short, without decoding
 * it. Both checks read through one helper and judge by what comes back, or by its absence.
 */
#include "host/system/MediaFiles.h"

#include <fstream>

namespace host {
namespace {

// A missing file or a seek to before the start leaves the stream failed, so nothing is read,
// gcount is 0 and the result is empty.
std::string readPart(const std::string& path, std::streamoff offset, std::ios::seekdir from, std::size_t length) {
    std::ifstream file(path, std::ios::binary);
    std::string part(length, '\0');
    file.seekg(offset, from).read(part.data(), static_cast<std::streamsize>(length));
    part.resize(static_cast<std::size_t>(file.gcount()));
    return part;
}

} // namespace

bool isWholePicture(const std::string& path) {
    // A PNG closes with the name IEND and a four-byte checksum, which makes eight bytes; a JPEG
    // closes with the marker FF D9.
    const std::string end = readPart(path, -8, std::ios::end, 8);
    return end.starts_with("IEND") || end.ends_with("\xff\xd9");
}

bool isWholeSound(const std::string& path) {
    // The encoder's header in the first frame: a name, then the flags, the frames and the bytes, as big-endian words.
    constexpr std::size_t HeaderLength = 16, LengthOffset = 12;
    const std::string start = readPart(path, 0, std::ios::beg, 64);
    const std::size_t header = std::min(start.find("Xing"), start.find("Info"));
    std::streamoff length = 1;
    if (header != start.npos && header + HeaderLength <= start.size()) {
        length = 0;
        for (const unsigned char byte : start.substr(header + LengthOffset, 4))
            length = length << 8 | byte;
    }
    // A stated length of 1000 asks for the byte at offset 999. Without a header the length stays
    // 1, so a file passes unless it is missing or empty.
    return !readPart(path, length - 1, std::ios::beg, 1).empty();
}

} // namespace host
