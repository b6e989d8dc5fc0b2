/*
 * Finds the size of a PNG or JPEG picture from its header. The first two bytes choose the reader,
 * and decode checks the stream and the size at the end, so a reader may run past the end of a
 * short file.
 */
#include "support/BlindGraphics.h"

#include <fstream>

namespace support {
namespace {

using engine::Image;

int readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0)
        value = value << 8 | (file.get() & 0xff);
    return static_cast<int>(value);
}

Image pngHeader(std::istream& file) {
    // The signature takes 8 bytes, and the first chunk's length and type 4 each.
    constexpr int SizeOffset = 16;
    file.seekg(SizeOffset);
    return {readBigEndian(file, 4), readBigEndian(file, 4), {}};
}

Image jpegHeader(std::istream& file) {
    constexpr int Baseline = 0xffc0, Progressive = 0xffc2;
    while (file) {
        const int marker = readBigEndian(file, 2);
        const int length = readBigEndian(file, 2);
        if (marker >= Baseline && marker <= Progressive) {
            // Height comes before width in the file, after one byte of sample precision.
            const int height = readBigEndian(file.ignore(), 2);
            return {readBigEndian(file, 2), height, {}, true};
        }
        // The length counts its own two bytes, which are already read.
        file.ignore(std::max(length - 2, 0));
    }
    return {};
}

} // namespace

std::optional<Image> BlindGraphics::decode(const std::string& path) {
    constexpr int Png = 0x8950, Jpeg = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const int signature = readBigEndian(file, 2);
    const Image image = signature == Png ? pngHeader(file) : signature == Jpeg ? jpegHeader(file) : Image{};
    if (!file || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    return image;
}

} // namespace support
