/*
 * Packs sixty images of varied sizes and checks that little room is wasted and that each image is
 * framed by its own edge pixels.
 */
#include "image/Packing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake {
namespace {

TEST(Packing, IsTightAndSurroundsEachImageWithItsOwnEdge) {
    std::vector<Image> images;
    size_t area = 0;
    for (int index = 0; index < 60; ++index) {
        Image& image = images.emplace_back(20 + index * 37 % 90, 20 + index * 53 % 70);
        // Each image gets its own colour, so a border taken from a neighbour would fail the
        // comparison below.
        std::ranges::fill(image.pixels, 0xff000000 + index);
        area += image.pixels.size();
    }
    const Packing packing = pack(images);
    EXPECT_LT(packing.texture.pixels.size(), area * 5 / 4);
    for (size_t index = 0; index < images.size(); ++index) {
        const auto [x, y, width, height] = packing.places[index];
        // The crop reaches one pixel beyond the place on every side.
        EXPECT_TRUE(packing.texture.cropped({x - 1, y - 1, width + 2, height + 2}) == images[index].bordered());
    }
}

} // namespace
} // namespace bake
