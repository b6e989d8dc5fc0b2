// Reads the pictures of SVG sources and renders them, with the shared art and the texts at hand.
#pragma once

#include "core/Cache.h"
#include "core/Dictionary.h"
#include "image/Image.h"
#include "svg/Source.h"

namespace bake {

struct Picture {
    /// The file and the picture in it, for messages.
    std::string place;
    /// Without an ending, unless the source gave one. In a font, the glyph.
    std::string name;
    /// Plain SVG that stands alone.
    std::string svg;
    int width = 0, height = 0;
    /// Where the drawing's (0, 0) lies, in pixels from the top left.
    double originX = 0, originY = 0;
    int page = 1;
    int advance = 0;
};

using Pictures = std::vector<Picture>;

class Studio {
public:
    Studio(const fs::path& content, const Cache& cache);

    /// The pictures of a source, or of all sources in a folder, named by their paths from `base`.
    Pictures read(const fs::path& source, const fs::path& base) const;
    std::vector<Image> render(const Pictures& pictures, double zoom = 1) const;
    /// All that the pictures' pixels and placement depend on, for the cache.
    static std::string recipe(const Pictures& pictures);

    /// The SVG files at `source`, and the shared files that they may draw on.
    Paths inputsOf(const fs::path& source) const;
    const SharedArt& sharedArt() const { return art; }

private:
    const Cache& cache;
    SharedArt art;
    Texts texts;
    Paths sharedFiles;
};

} // namespace bake
