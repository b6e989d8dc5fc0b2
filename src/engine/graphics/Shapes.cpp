/*
 * Stores filled shapes and sends them to the canvas as quads. Shapes are kept in the node's own
 * space until clear, and the world transform is applied anew at each draw. Clipping works on whole
 * subtrees, so it wraps drawTree where the other nodes override draw.
 */
#include "engine/graphics/Shapes.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& world, float opacity) {
    canvas.draw(*whitePicture().texture, whitePicture().uv, {{}, getContentSize()}, world, {getColor(), opacity});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color color) {
    // Fans out from corner 0, two triangles to a quad. Five corners give quads 0-1-2-3 and
    // 0-3-4-4, the last one folded to a triangle. Fewer than three corners add nothing.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        pieces_.push_back(
            {{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]}, color});
}

void DrawNode::drawRect(const Rect& rect, Color color) {
    pieces_.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color});
}

void DrawNode::drawCircle(Vec2 center, float radius, Color color) {
    constexpr int StepDegrees = 5;
    std::vector<Vec2> corners;
    for (int degrees = 0; degrees < 360; degrees += StepDegrees)
        corners.push_back(center + Vec2::fromDegrees(static_cast<float>(degrees)) * radius);
    drawPolygon(corners, color);
}

void DrawNode::draw(Canvas& canvas, const Transform& world, float opacity) {
    // Iterates by value, since the corners are overwritten with world positions.
    for (auto [corners, color] : pieces_) {
        for (Vec2& corner : corners)
            corner = world.apply(corner);
        canvas.fill(corners, {color, opacity});
    }
}

void ClippingNode::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    if (!stencil_)
        return Node::drawTree(canvas, world, opacity);
    // The stencil gets full opacity, so fading this node leaves its mask unchanged.
    canvas.masked([&] { stencil_->visit(canvas, world, 1); }, inverted_, alphaThreshold_,
                  [&] { Node::drawTree(canvas, world, opacity); });
}

} // namespace engine
