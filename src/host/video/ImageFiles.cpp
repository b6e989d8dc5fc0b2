/*
 * Turns picture files into the engine's pixels and back through SDL_image. Loading checks the
 * file's end, decodes, brings the result to four bytes a pixel in RGBA order, copies it into an
 * image and premultiplies that copy. Saving lays a surface over the caller's pixels and writes it
 * out.
 */
#include "host/video/ImageFiles.h"

#include "host/Owned.h"
#include "host/system/MediaFiles.h"

#include <SDL_image.h>

#include <mutex>

namespace host {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL_image starts its decoders on first use, which is not safe from two threads at once.
void startDecoders() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void premultiply(engine::Image& image) {
    // Holds until a pixel with alpha below 255 turns up, so an image without pixels counts as
    // opaque.
    image.opaque = true;
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4) {
        const unsigned alpha = image.pixels[pixel + 3];
        if (alpha == 255)
            continue;
        image.opaque = false;
        // Adding 127 rounds to the nearest value: 3 at alpha 128 makes 384, and (384 + 127) / 255
        // gives 2, where plain division would give 1.
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            image.pixels[channel] = static_cast<std::uint8_t>((image.pixels[channel] * alpha + 127) / 255);
    }
}

} // namespace

std::optional<engine::Image> loadImage(const std::string& path) {
    if (!isWholePicture(path))
        return std::nullopt;
    startDecoders();
    Surface surface(IMG_Load(path.c_str()));
    // The new surface is made from the old one before reset is entered. A failed conversion gives
    // null, which the next check turns into no image.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    engine::Image image{surface->w, surface->h, {bytes, bytes + std::size_t{4} * surface->w * surface->h}};
    premultiply(image);
    return image;
}

void savePng(const engine::Image& image, const std::string& path) {
    startDecoders();
    // The surface borrows the image's memory and does not free it, so the image must stay alive
    // and unchanged until the file is written.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                             image.width, image.height, 32, image.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
}

} // namespace host
