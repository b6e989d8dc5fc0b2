/*
 * Draws a picture as up to nine parts, so that its borders keep their size while the middle
 * stretches. Each axis is split by itself into three bands, and every pair of a row and a column
 * becomes one draw. The bands also allow for trimmed pictures, whose texels cover only part of the
 * full size, and for showing just a left share of the width. Until a size is set from outside, the
 * widget takes the size of each picture it is given.
 */
#include "engine/ui/ImageView.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

/// A part of one axis: where it is drawn, and the shares of the trimmed picture that it shows.
struct Band {
    float start = 0, length = 0;
    float firstShare = 0, shares = 0;
};

/// One axis of a picture, which is `full` long and has texels from `first` to `last`.
struct Axis {
    float full, first, last;

    /// The two borders and the middle, stretched to `length` and cut off at `limit`.
    std::array<Band, 3> stretch(float border, float length, float limit) const {
        // At least one unit is left for the middle of a larger picture: a border of 8 in a length
        // of 10 becomes 4.5.
        border = std::max(std::min(border, (full - 1) / 2), 0.0f);
        // Two borders of 20 in a length of 30 are squeezed to 15 each, and the middle vanishes.
        const float drawnBorder = std::min(border, length / 2);
        const float source[] = {0, border, full - border, full};
        const float target[] = {0, drawnBorder, length - drawnBorder, length};

        std::array<Band, 3> bands;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // An empty band stays all zero. Skipping it also avoids a division by zero when there
            // is no border.
            if (target[i + 1] <= target[i])
                continue;
            const float scale = (target[i + 1] - target[i]) / (source[i + 1] - source[i]);
            const float from = std::max(source[i], first);
            // The limit is carried back into the picture. For a length of 100 with borders of 20,
            // stretched to 200 and cut at 100, the middle shows 20 to 50 and is drawn from 20 to
            // 100.
            const float to = std::min({source[i + 1], last, source[i] + (limit - target[i]) / scale});
            bands[i] = {target[i] + (from - source[i]) * scale, (to - from) * scale, (from - first) / (last - first),
                        (to - from) / (last - first)};
        }
        return bands;
    }
};

} // namespace

ImageView::ImageView(std::string_view picture, Vec2 slice) : slice_(slice) {
    setPicture(picture);
}

void ImageView::setPicture(std::string_view picture) {
    frame_ = picture.empty() ? nullptr : findPicture(picture);
    if (frame_ && !sized_) {
        // Calls the base directly, as the override would set sized_ and pin this size for later
        // pictures.
        Widget::setContentSize(frame_->size);
        onResize();
    }
}

void ImageView::setContentSize(Size size) {
    sized_ = true;
    Widget::setContentSize(size);
    onResize();
}

void ImageView::draw(Canvas& canvas, const Transform& world, float opacity) {
    drawStretched(canvas, frame_, world, opacity);
}

void ImageView::drawStretched(Canvas& canvas, const SpriteFrame* frame, const Transform& world, float opacity,
                              float share) const {
    if (!frame || !frame->texture)
        return;
    const auto [width, height] = getContentSize();
    const Rect& uv = frame->uv;
    const auto columns =
        Axis{frame->size.width, frame->box.x, frame->box.right()}.stretch(slice_.x, width, width * share);
    const auto rows = Axis{frame->size.height, frame->box.y, frame->box.top()}.stretch(slice_.y, height, height);
    for (const Band& row : rows)
        for (const Band& column : columns) {
            // Bands past the limit or wholly in the trimmed margin come out with no length or a
            // negative one.
            if (row.length <= 0 || column.length <= 0)
                continue;
            // Rows count from the bottom but texture rows from the top. A bottom row with a share
            // of 0.25 starts at 0.75 of the height.
            const Rect part{uv.x + uv.width * column.firstShare, uv.y + uv.height * (1 - row.firstShare - row.shares),
                            uv.width * column.shares, uv.height * row.shares};
            canvas.draw(*frame->texture, part, {column.start, row.start, column.length, row.length}, world,
                        {.color = getColor(), .opacity = opacity});
        }
}

} // namespace engine
