/*
 * Gathers quads into one DrawList per global z and joins these into a single list for the frame. A
 * frame starts with begin, which chooses the layer for z 0; each quad then passes through add,
 * which drops what cannot be seen and stamps the rest with the current state. The clipping methods
 * change that state, or the layer, run a callback and put the old one back, so they nest.
 * Neighbouring quads of equal state share a run, and end copies the layers in ascending z.
 */
#include "engine/graphics/Canvas.h"

#include <utility>

namespace engine {

namespace {

std::array<Vec2, 4> cornersOf(const Rect& box, const Transform& transform) {
    return {transform.apply(Vec2{box.x, box.y}), transform.apply(Vec2{box.right(), box.y}),
            transform.apply(Vec2{box.right(), box.top()}), transform.apply(Vec2{box.x, box.top()})};
}

bool isOffScreen(const std::array<Vec2, 4>& corners, Size screen) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // A quad that merely touches the edge counts as off the screen.
    return !(right > 0 && left < screen.width && top > 0 && bottom < screen.height);
}

Color premultiplied(const Brush& brush, float alpha) {
    // Adding 0.5 rounds to the nearest step: a channel of 255 at alpha 0.5 gives 128. An additive
    // brush gets alpha 0, so premultiplied blending adds its colour without dimming what lies
    // below.
    auto scaled = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {scaled(brush.color.r), scaled(brush.color.g), scaled(brush.color.b), scaled(brush.additive ? 0 : 255)};
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 origin{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Rectangles that do not meet give a width or height of 0, never a negative one: spans 0 to 10
    // and 20 to 30 give origin 20 and width 0.
    return {origin.x, origin.y, std::max(0.0f, std::min(a.right(), b.right()) - origin.x),
            std::max(0.0f, std::min(a.top(), b.top()) - origin.y)};
}

void clear(DrawList& list) {
    list.vertices.clear();
    list.runs.clear();
}

std::uint32_t quadCount(const DrawList& list) {
    return static_cast<std::uint32_t>(list.vertices.size() / 4);
}

/// Accounts for quads that are about to be appended to the list's vertices.
void extendRuns(DrawList& list, const DrawState& state, std::uint32_t quads) {
    // A new run starts at the present quad count, so this must happen before the vertices are
    // inserted.
    if (list.runs.empty() || list.runs.back().state != state)
        list.runs.push_back({state, quadCount(list), 0});
    list.runs.back().quadCount += quads;
}

/// When the last quad is an upright rectangle, takes it off the list and tells the area that it would have covered.
std::optional<Rect> takeBackRectangle(DrawList& list) {
    const auto quad = list.vertices.end() - 4;
    const Vec2 first = quad[0].position, opposite = quad[2].position;
    // The second and fourth corners must share their coordinates with the first and third. A
    // flipped rectangle passes too, which is why the area is built from minima and absolute
    // differences.
    if (quad[1].position != Vec2{opposite.x, first.y} || quad[3].position != Vec2{first.x, opposite.y})
        return std::nullopt;

    const Rect area{std::min(first.x, opposite.x), std::min(first.y, opposite.y), std::abs(opposite.x - first.x),
                    std::abs(opposite.y - first.y)};
    const Rect covered = overlap(area, list.runs.back().state.scissor.value_or(area));
    list.vertices.erase(quad, list.vertices.end());
    // Runs and vertices must keep agreeing on the number of quads, so a run left without any goes
    // as well.
    if (--list.runs.back().quadCount == 0)
        list.runs.pop_back();
    return covered;
}

} // namespace

void Canvas::begin(Size visibleSize) {
    for (auto& [z, layer] : layers_)
        clear(layer);
    // Pointers to map elements survive later insertions, so layer_ stays valid when lifted adds
    // layers.
    layer_ = &layers_[0];
    state_ = {};
    frame_.visibleSize = visibleSize;
}

const DrawList& Canvas::end() {
    clear(frame_);
    for (const auto& [z, layer] : layers_) {
        for (const DrawRun& run : layer.runs) {
            extendRuns(frame_, run.state, run.quadCount);
            // firstQuad counts within the layer: a run of 2 quads from quad 3 copies vertices 12
            // to 19. extendRuns has worked out the place in the frame's own list.
            const auto first = layer.vertices.begin() + run.firstQuad * 4;
            frame_.vertices.insert(frame_.vertices.end(), first, first + run.quadCount * 4);
        }
    }
    return frame_;
}

void Canvas::draw(const SpriteFrame& picture, const Transform& transform, const Brush& brush) {
    if (picture.texture)
        draw(*picture.texture, picture.uv, picture.box, transform, brush);
}

void Canvas::draw(const Texture& texture, const Rect& uv, const Rect& box, const Transform& transform,
                  const Brush& brush) {
    add(texture, cornersOf(box, transform), uv, brush);
}

void Canvas::fill(const std::array<Vec2, 4>& corners, const Brush& brush) {
    add(*whitePicture().texture, corners, whitePicture().uv, brush);
}

void Canvas::add(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Brush& brush) {
    const float alpha = std::clamp(brush.opacity, 0.0f, 1.0f) * brush.color.a / 255;
    const bool colouring = state_.paint == Paint::Blend;
    // Below half a step of 255 the colour and alpha would round to 0. Quads that shape the stencil
    // are kept however faint they are.
    if ((colouring && alpha < 0.5f / 255) || isOffScreen(corners, frame_.visibleSize))
        return;

    const Color color = premultiplied(brush, alpha);
    DrawState state = state_;
    state.texture = texture.id;
    state.program = brush.program;
    // Nothing beneath can show through such a quad, so it need not be blended. Additive brushes
    // are ruled out by their alpha of 0.
    if (colouring && texture.opaque && color.a == 255 && brush.program == StandardProgram)
        state.paint = Paint::Replace;

    extendRuns(*layer_, state, 1);
    // Texture rows run downwards while y runs upwards, so the lower corners take the far end of
    // uv. takeBackRectangle relies on this order of corners.
    layer_->vertices.insert(layer_->vertices.end(), {{corners[0], {uv.x, uv.top()}, color},
                                                     {corners[1], {uv.right(), uv.top()}, color},
                                                     {corners[2], {uv.right(), uv.y}, color},
                                                     {corners[3], {uv.x, uv.y}, color}});
}

void Canvas::lifted(float globalZ, const Drawing& content) {
    DrawList* const outerLayer = std::exchange(layer_, &layers_[globalZ]);
    const DrawState outer = std::exchange(state_, {});
    content();
    state_ = outer;
    layer_ = outerLayer;
}

void Canvas::scissored(const Rect& area, const Drawing& content) {
    // Nested areas can only shrink. Without an outer scissor the area is overlapped with itself
    // and stays as it is.
    const auto outer = std::exchange(state_.scissor, overlap(area, state_.scissor.value_or(area)));
    content();
    state_.scissor = outer;
}

// The stencil value of a pixel counts the masks that let it through, and each mask leaves it as it found it.
void Canvas::masked(const Drawing& stencil, bool inverted, float alphaThreshold, const Drawing& content) {
    const DrawState outer = state_;
    const std::uint8_t outside = outer.stencil;
    const std::uint8_t inside = outside + 1;
    const Drawing screen = [this] { fill(cornersOf({{}, frame_.visibleSize}, {}), {}); };
    // Each pass starts again from the outer state, so nothing that a callback leaves in state_
    // reaches the next one.
    auto pass = [&](Paint paint, std::uint8_t where, const Drawing& shape) {
        state_ = outer;
        state_.paint = paint;
        state_.stencil = where;
        // The threshold belongs to the stencil drawing alone, told by its address; the content and
        // the full screen quad get 0.
        state_.alphaThreshold = &shape == &stencil ? alphaThreshold : 0;
        shape();
    };

    const Drawing& opening = inverted ? screen : stencil;
    const std::uint32_t quadsBefore = quadCount(*layer_);
    pass(Paint::RaiseStencil, outside, opening);
    // A mask that turns out to be one rectangle, as a beam's is, needs no passes over the stencil.
    if (!inverted && alphaThreshold == 0 && quadCount(*layer_) == quadsBefore + 1) {
        if (const std::optional<Rect> area = takeBackRectangle(*layer_)) {
            state_ = outer;
            return scissored(*area, content);
        }
    }
    // With outside 0 and inside 1, the whole screen was raised to 1 and the stencil now lowers its
    // own pixels back to 0, leaving the content the rest.
    if (inverted)
        pass(Paint::LowerStencil, inside, stencil);
    pass(outer.paint, inside, content);
    // Repeats the opening to undo it, so a stencil callback that goes this way runs twice and must
    // draw the same shape both times.
    pass(Paint::LowerStencil, inside, opening);
    state_ = outer;
}

} // namespace engine
