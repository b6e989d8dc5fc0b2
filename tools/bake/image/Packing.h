// Many images on one texture.
#pragma once

#include "image/Image.h"

namespace bake {

struct Packing {
    Image texture;
    /// Where each image lies, in the order given. Equal images share a place.
    std::vector<Rect> places;
};

/// Finds the smallest texture that holds the images, each with its edge repeated around it against bleeding.
Packing pack(const std::vector<Image>& images);

} // namespace bake
