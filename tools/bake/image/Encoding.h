// Images as the bytes of files.
#pragma once

#include "image/Image.h"

namespace bake {

std::string encodePng(const Image& image);
/// A PNG to embed in SVG.
std::string encodeDataUrl(const Image& image);
/// What is transparent comes out black.
std::string encodeJpeg(const Image& image);

/// The exact premultiplied pixels, for the cache.
std::string compressPixels(const Image& image);
Image expandPixels(const std::string& bytes, int width, int height);

} // namespace bake
