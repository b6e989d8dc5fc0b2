/*
 * Gives each distinct image a cell with a border, tries many texture widths and keeps the cheapest
 * arrangement. The cells keep their order from pack through arrange and back, which lets an image
 * find its cell by index. A cell's size includes the border, which is taken off again in the
 * places returned.
 */
#include "image/Packing.h"

#include "core/Error.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace bake {
namespace {

constexpr int UsualSide = 2048;
// Tried only when no width works within the usual side.
constexpr int LargestSide = 4096;
constexpr int WidthStep = 8;

struct Arrangement {
    std::vector<stbrp_rect> cells;
    int width = 0, height = 0;

    /// The area, with a slight preference for a square.
    long cost() const { return long(width) * height + 8L * (width + height); }
};

// Takes the cells by value, as packing writes positions into them. The result's size is what the
// cells really cover, which may be less than the room offered.
std::optional<Arrangement> arrange(std::vector<stbrp_rect> cells, int width, int height) {
    // One node for each column of width lets stb place cells without rounding their widths up.
    std::vector<stbrp_node> skyline(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, skyline.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), int(cells.size())))
        return std::nullopt;
    Arrangement arrangement{std::move(cells)};
    for (const stbrp_rect& cell : arrangement.cells) {
        arrangement.width = std::max(arrangement.width, cell.x + cell.w);
        arrangement.height = std::max(arrangement.height, cell.y + cell.h);
    }
    return arrangement;
}

// Needs at least one cell, which pack makes sure of. Narrower textures than the widest cell can't
// work and are not tried.
Arrangement tightest(const std::vector<stbrp_rect>& cells) {
    const int widestCell = std::ranges::max(cells, {}, &stbrp_rect::w).w;
    for (const int side : {UsualSide, LargestSide}) {
        std::optional<Arrangement> best;
        for (int width = side; width >= widestCell; width -= WidthStep)
            if (auto tried = arrange(cells, width, side); tried && (!best || tried->cost() < best->cost()))
                best = std::move(tried);
        if (best)
            return *best;
    }
    throw Error("the pictures do not fit on a texture of {0}x{0}", LargestSide);
}

} // namespace

Packing pack(const std::vector<Image>& images) {
    if (images.empty())
        throw Error("there are no pictures");
    std::vector<stbrp_rect> cells; // A cell's id is the index of the first image that it holds.
    std::vector<size_t> cellOf;
    for (const Image& image : images) {
        const auto same = std::ranges::find_if(cells, [&](const stbrp_rect& cell) { return images[cell.id] == image; });
        const int index = int(cellOf.size());
        // For a new image this is the index that its cell is about to get, so it must be taken
        // before the cell is added. Images A, B, A give 0, 1, 0.
        cellOf.push_back(same - cells.begin());
        if (same == cells.end())
            cells.push_back({index, image.width + 2, image.height + 2, 0, 0, 0});
    }

    const Arrangement arrangement = tightest(cells);
    Packing packing{Image(arrangement.width, arrangement.height), {}};
    for (const stbrp_rect& cell : arrangement.cells)
        packing.texture.paste(images[cell.id].bordered(), cell.x, cell.y);
    for (const size_t index : cellOf) {
        const stbrp_rect& cell = arrangement.cells[index];
        // Steps over the border, so a place covers just the image itself.
        packing.places.push_back({cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2});
    }
    return packing;
}

} // namespace bake
