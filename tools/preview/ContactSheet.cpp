/*
 * Measures what nodes draw and arranges them in a grid of captioned cells that can be compared at
 * a glance. Each exhibit is drawn onto a scratch canvas to find its bounds, and the bounds are
 * joined into one box. From that box come the number of columns, the zoom and the point at the
 * middle of a cell. All cells share these, so a movement between two pictures is a real movement
 * of the subject. The cells are added to the scene as nodes, and drawing them is left to the
 * caller.
 */
#include "ContactSheet.h"

#include "engine/engine.h"
#include "engine/files/Json.h"
#include "engine/graphics/Canvas.h"
#include "engine/ui/ui.h"

namespace preview {

using namespace engine;

namespace {

constexpr float CaptionHeight = 28;
constexpr float Gap = 4;
constexpr float Margin = 8;
constexpr float NarrowestCell = 160;
constexpr float LargestOwnZoom = 2;
constexpr Color GapColor{58, 66, 92};
constexpr Color OriginColor{255, 255, 255, 70};

// Empty bounds start as a copy of the first box, not as a box at the origin, which would wrongly
// pull the origin into the result.
void include(std::optional<Rect>& bounds, const Rect& more) {
    const Rect old = bounds.value_or(more);
    const Vec2 low{std::min(old.x, more.x), std::min(old.y, more.y)};
    bounds = {low, {std::max(old.right(), more.right()) - low.x, std::max(old.top(), more.top()) - low.y}};
}

Rect commonBounds(const std::vector<Exhibit>& exhibits) {
    std::optional<Rect> bounds;
    for (const Exhibit& exhibit : exhibits)
        if (const auto drawn = drawnBounds(*exhibit.node))
            include(bounds, *drawn);
    // When nothing is drawn, a box of 100 by 100 stands in. With the margins, this keeps both
    // sides above zero even for a single point, as chooseGrid() divides by them.
    const Rect found = bounds.value_or(Rect::around({}, {100, 100}));
    return Rect::around(found.center(), {found.width + 2 * Margin, found.height + 2 * Margin});
}

struct Grid {
    int columns = 1;
    int rows = 1;
    Size room;      ///< the most that one picture may take
    float zoom = 0; ///< at which the subject just fits that
};

/// The grid that shows the subject largest.
Grid chooseGrid(int count, int series, Size subject, Size sheet) {
    Grid best;
    // Columns grow in multiples of the series, so a series never breaks across rows: 12 exhibits
    // in series of 4 try 4, 8 and 12 columns, with 3, 2 and 1 rows. The series must be at least 1,
    // or the loop would not advance. A tie keeps the fewer columns.
    for (int columns = series; columns <= count; columns += series) {
        const int rows = (count + columns - 1) / columns;
        const Size room{sheet.width / columns - Gap, sheet.height / rows - CaptionHeight};
        const float zoom = std::min(room.width / subject.width, room.height / subject.height);
        if (zoom > best.zoom)
            best = {columns, rows, room, zoom};
    }
    return best;
}

} // namespace

// The node is drawn at the middle of a very large field, so that parts left of or below its origin
// still have positive canvas coordinates. Subtracting the middle restores them: a vertex at (7900,
// 8100) counts as (-100, 100). Vertices are measured, not pixels, so transparent edges of an image
// count too.
std::optional<Rect> drawnBounds(Node& node) {
    constexpr Size Field{16000, 16000};
    Canvas canvas;
    canvas.begin(Field);
    node.visit(canvas, Transform::from(Field.center()), 1);
    std::optional<Rect> bounds;
    for (const Vertex& vertex : canvas.end().vertices)
        include(bounds, {vertex.position - Field.center(), {}});
    return bounds;
}

Size showContactSheet(Node& scene, const std::vector<Exhibit>& exhibits, int series, const Options& options) {
    const Size sheet = scene.getContentSize();
    const Rect subject = commonBounds(exhibits);
    const Grid grid = chooseGrid(static_cast<int>(exhibits.size()), series, subject.size(), sheet);
    // Small subjects are enlarged at most twice unless a zoom is asked for. An explicit zoom may
    // exceed what fits; the cell then stays within its room and cuts the picture off.
    const float zoom = options.zoom.value_or(std::min(grid.zoom, LargestOwnZoom));
    const Vec2 center = options.center ? Vec2{(*options.center)[0], (*options.center)[1]} : subject.center();
    // Narrow subjects get a wider cell to leave space for the caption: 50 units at zoom 2 need
    // 100, which becomes 160 if the grid has that much room. Rounding down keeps the cell sizes
    // whole.
    const Size cell{std::floor(std::min(std::max(subject.width * zoom, NarrowestCell), grid.room.width)),
                    std::floor(std::min(subject.height * zoom, grid.room.height))};
    const Size step{cell.width + Gap, cell.height + CaptionHeight};
    fmt::print("drawn from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), shown at zoom {:.2f}\n", subject.x + Margin,
               subject.y + Margin, subject.right() - Margin, subject.top() - Margin, zoom);

    scene.add<ColorLayer>({}, GapColor);
    for (int index = 0; const Exhibit& exhibit : exhibits) {
        // The y axis points up, so rows are counted down from the top edge. With 3 columns, index
        // 4 lies in the second column, and its lower left corner is two steps below the top.
        const Vec2 corner{step.width * (index % grid.columns), sheet.height - step.height * (index / grid.columns + 1)};
        ++index;
        scene.add<Label>({.at = corner + Vec2{0, cell.height}, .anchor = {0, 0}}, exhibit.caption, DefaultFont, 18)
            ->setContentSize({cell.width, CaptionHeight});
        auto* frame = scene.add<Panel>({.at = corner}, cell);
        frame->setFill(*parseColor(options.background));
        frame->setClipping(true);
        // Places the node's origin so that the chosen center falls in the middle of the cell: for
        // a cell of 200 by 100, center (10, 20) and zoom 2, it is (80, 10). The cross marks this
        // origin and lies above the picture.
        const Vec2 origin = cell.center() - center * zoom;
        auto* cross = frame->add<DrawNode>({.at = origin, .z = 1});
        cross->drawRect(Rect::around({}, {17, 1}), OriginColor);
        cross->drawRect(Rect::around({}, {1, 17}), OriginColor);
        frame->addChild(exhibit.node, {.at = origin, .scale = zoom});
    }
    return {step.width * grid.columns - Gap, step.height * grid.rows};
}

} // namespace preview
