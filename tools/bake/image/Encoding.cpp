/*
 * Turns premultiplied pixels into PNG, JPEG or a plain zlib stream, and the last of these back
 * into an image. stb_image_write builds the picture files from bytes that toRgba reorders, and
 * hands them to append. Its PNG compression and the pixel cache share deflateQuickly.
 */
#include "image/Encoding.h"

#include "core/Error.h"
#include "core/Text.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// Much faster than stb's own compressor. The caller frees the result.
unsigned char* deflateQuickly(const unsigned char* bytes, int size, int* packedSize, int) {
    // The bound covers data that doesn't shrink, so the buffer can't be too small. It comes from
    // malloc because stb releases it with free.
    uLongf room = compressBound(size);
    auto* packed = static_cast<unsigned char*>(std::malloc(room));
    compress2(packed, &room, bytes, size, Z_BEST_SPEED);
    *packedSize = int(room);
    return packed;
}

} // namespace

// Must stand before the include, where stb's implementation picks its compressor.
#define STBIW_ZLIB_COMPRESS deflateQuickly
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bake {
namespace {

/// Above 90, colours are kept at full resolution.
constexpr int JpegQuality = 94;

// stb may call this many times for one file, so the pieces are added in order.
void append(void* file, void* bytes, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
}

std::vector<uint8_t> toRgba(const Image& image, bool straightAlpha) {
    std::vector<uint8_t> bytes(image.pixels.size() * 4);
    auto next = bytes.begin();
    for (const uint32_t pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Zero alpha can't be divided by, and full alpha would change nothing.
        const bool divide = straightAlpha && alpha != 0 && alpha != 255;
        for (const int shift : {16, 8, 0}) {
            // Rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // The limit catches a channel above its alpha.
            const uint32_t channel = uint8_t(pixel >> shift);
            *next++ = uint8_t(divide ? std::min(255u, (channel * 255 + alpha / 2) / alpha) : channel);
        }
        *next++ = uint8_t(alpha);
    }
    return bytes;
}

} // namespace

std::string encodePng(const Image& image) {
    std::string file;
    stbi_write_png_to_func(append, &file, image.width, image.height, 4, toRgba(image, true).data(), 0);
    return file;
}

std::string encodeDataUrl(const Image& image) {
    return "data:image/png;base64," + base64(encodePng(image));
}

// stb ignores alpha in a JPEG, so the colours stay premultiplied, as if laid over black.
std::string encodeJpeg(const Image& image) {
    std::string file;
    stbi_write_jpg_to_func(append, &file, image.width, image.height, 4, toRgba(image, false).data(), JpegQuality);
    return file;
}

// Keeps the pixels as they lie in memory, without width or height, so expandPixels must be given
// the same size again.
std::string compressPixels(const Image& image) {
    int size = 0;
    const std::unique_ptr<unsigned char, decltype(&std::free)> packed(
        deflateQuickly(reinterpret_cast<const Bytef*>(image.pixels.data()), int(image.pixels.size() * 4), &size, 0),
        std::free);
    return {packed.get(), packed.get() + size};
}

Image expandPixels(const std::string& bytes, int width, int height) {
    Image image(width, height);
    // Goes in as the room available and comes out as the bytes written. Data that needs more room
    // is an error.
    uLongf size = image.pixels.size() * 4;
    if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        throw Error("the cached pixels are damaged");
    return image;
}

} // namespace bake
