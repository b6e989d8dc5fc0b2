// Pixels in memory.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    bool operator==(const Image&) const = default;

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    /// Draws straight into the pixels, which must outlive it.
    Canvas canvas();

    /// What is drawn, with one clear pixel around it where there is room, so that its edge stays smooth when turned.
    Rect drawnArea() const;
    Image cropped(const Rect& area) const;
    /// With a border of one pixel that repeats the edge; at the top and bottom, the opposite edge if `wrapped`.
    Image bordered(bool wrapped = false) const;
    /// Whether the last row leads into the first about as smoothly as into the row before it.
    bool tilesVertically() const;
    void paste(const Image& other, int x, int y);

    int width = 0, height = 0;
    /// Premultiplied 0xAARRGGBB, in rows from the top.
    std::vector<uint32_t> pixels;
};

} // namespace bake
