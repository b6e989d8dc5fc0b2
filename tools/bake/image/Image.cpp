/*
 * Works on rows of 32-bit pixels: finding, cutting out, framing and placing areas, and lending the
 * pixels to cairo. Coordinates are not checked, so areas must lie within the image.
 */
#include "image/Image.h"

#include <algorithm>

namespace bake {
namespace {

// Adds up the differences of all four channels, so rows that are equal give 0.
long rowDifference(const Image& image, int row, int otherRow) {
    long sum = 0;
    for (int x = 0; x < image.width; ++x)
        for (const int shift : {0, 8, 16, 24})
            sum += std::abs(uint8_t(image.at(x, row) >> shift) - uint8_t(image.at(x, otherRow) >> shift));
    return sum;
}

} // namespace

// The context keeps its own reference to the surface, so ours can be dropped at once. Resizing
// `pixels` while the canvas lives would leave it drawing into freed memory.
Canvas Image::canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

// Right and bottom are exclusive. A lone pixel at (5, 5) in a 10 by 10 image gives x 4, y 4 and a
// size of 3 by 3. An image with nothing drawn gives a single pixel, so that the area is never
// empty.
Rect Image::drawnArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) != 0) {
                left = std::min(left, std::max(x - 1, 0));
                top = std::min(top, std::max(y - 1, 0));
                right = std::max(right, std::min(x + 2, width));
                // Rows come in rising order, so the latest one is the lowest.
                bottom = std::min(y + 2, height);
            }
    return right == 0 ? Rect{0, 0, 1, 1} : Rect{left, top, right - left, bottom - top};
}

Image Image::cropped(const Rect& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pixels[size_t(area.y + y) * width + area.x], area.width, &part.at(0, y));
    return part;
}

Image Image::bordered(bool wrapped) const {
    Image larger(width + 2, height + 2);
    for (int y = -1; y <= height; ++y) {
        // With a height of 4, wrapping takes row -1 from row 3 and row 4 from row 0.
        const int row = wrapped ? (y + height) % height : std::clamp(y, 0, height - 1);
        for (int x = -1; x <= width; ++x)
            larger.at(x + 1, y + 1) = at(std::clamp(x, 0, width - 1), row);
    }
    return larger;
}

// The step across the seam may be as large as the first and last steps inside the image together.
// A single row has no such steps and doesn't count as tiling.
bool Image::tilesVertically() const {
    const int last = height - 1;
    return last > 0 &&
           rowDifference(*this, last, 0) <= rowDifference(*this, 0, 1) + rowDifference(*this, last - 1, last);
}

// Overwrites what is there, alpha included, without blending.
void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.pixels[size_t(row) * other.width], other.width, &at(x, y + row));
}

} // namespace bake
