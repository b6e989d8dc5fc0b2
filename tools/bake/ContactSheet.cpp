/*
 * Renders the pictures, measures their captions to place the cells in rows, and then draws on a
 * sheet just large enough for them. The pictures, images and cells are parallel lists: one index
 * means the same picture in all three. Measuring and drawing have to use the same font, or the
 * captions would not fit the cells laid out for them.
 */
#include "ContactSheet.h"

#include "core/Error.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 10;
constexpr int LineHeight = 14;

void chooseFont(cairo_t* canvas) {
    cairo_select_font_face(canvas, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 12);
}

std::string nameOf(const Picture& picture) {
    return fs::path(picture.name).filename();
}

std::string sizeOf(const Picture& picture) {
    return fmt::format("{}x{}", picture.width, picture.height);
}

/// A cell for each picture and its caption, in rows.
std::vector<Rect> layOut(const Pictures& pictures, const std::vector<Image>& images) {
    // Cairo measures text only through a context, so a single pixel serves to get one before the
    // size of the sheet is known.
    Image scratch(1, 1);
    const Canvas ruler = scratch.canvas();
    chooseFont(ruler.get());
    const auto widthOf = [&](const std::string& text) {
        cairo_text_extents_t extents;
        cairo_text_extents(ruler.get(), text.c_str(), &extents);
        return int(extents.x_advance);
    };

    std::vector<Rect> cells;
    int x = Gap, y = Gap, bottom = 0;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        // A caption may be wider than its picture, and the cell then takes the caption's width so
        // that neighbours do not overlap.
        const int width = std::max({images[index].width, widthOf(nameOf(picture)), widthOf(sizeOf(picture))});
        // The first cell of a row stays there even if it is too wide, which avoids an empty row.
        // With widths 700, 700 and 300, the cells start at 10 and 720; the third would start at
        // 1430 and need 1740, more than 1600, so it opens a new row.
        if (x > Gap && x + width + Gap > SheetWidth) {
            x = Gap;
            y = bottom + Gap;
        }
        cells.push_back({x, y, width, images[index].height + 2 * LineHeight});
        // The tallest cell so far sets where the next row begins: a picture 100 high at y = 10
        // gives a cell of 128 and a bottom of 138, so that row starts at 148.
        bottom = std::max(bottom, y + cells.back().height);
        x += width + Gap;
    }
    return cells;
}

void drawCell(cairo_t* canvas, const Rect& cell, const Picture& picture, Image& image) {
    // This panel covers the picture's area alone, and shows through wherever the picture is
    // transparent.
    cairo_set_source_rgb(canvas, 0.09, 0.11, 0.18);
    cairo_rectangle(canvas, cell.x, cell.y, image.width, image.height);
    cairo_fill(canvas);
    cairo_set_source_surface(canvas, cairo_get_target(image.canvas().get()), cell.x, cell.y);
    // Painting has no bounds of its own, but a surface source is transparent outside its edges, so
    // only the picture's area changes.
    cairo_paint(canvas);

    cairo_set_source_rgb(canvas, 0.8, 0.85, 0.95);
    // Text is placed by its baseline, so it goes one pixel above the bottom of its line.
    cairo_move_to(canvas, cell.x, cell.y + image.height + LineHeight - 1);
    cairo_show_text(canvas, nameOf(picture).c_str());
    cairo_set_source_rgb(canvas, 0.4, 0.6, 0.7);
    cairo_move_to(canvas, cell.x, cell.y + image.height + 2 * LineHeight - 1);
    cairo_show_text(canvas, sizeOf(picture).c_str());
}

} // namespace

Image contactSheet(const Studio& studio, const Pictures& pictures, double zoom) {
    if (pictures.empty())
        throw Error("there are no pictures to show");
    std::vector<Image> images = studio.render(pictures, zoom);
    const std::vector<Rect> cells = layOut(pictures, images);
    int width = 0, height = 0;
    for (const Rect& cell : cells) {
        // The sheet shrinks to the cells and their margin, and exceeds the usual width only for a
        // single cell that is too wide.
        width = std::max(width, cell.x + cell.width + Gap);
        height = std::max(height, cell.y + cell.height + Gap);
    }

    Image sheet(width, height);
    std::ranges::fill(sheet.pixels, 0xff070912);
    const Canvas canvas = sheet.canvas();
    chooseFont(canvas.get());
    for (size_t index = 0; index < cells.size(); ++index)
        drawCell(canvas.get(), cells[index], pictures[index], images[index]);
    return sheet;
}

} // namespace bake
