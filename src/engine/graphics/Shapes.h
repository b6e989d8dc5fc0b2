// Plain colour: layers, filled shapes, and the node that clips its children to another node's shape.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {

/// A rectangle of the node's colour, by default of the visible size. The colour's alpha becomes the opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
};

/// Filled shapes in the node's own space.
class DrawNode : public Node {
public:
    /// The polygon must be convex.
    void drawPolygon(const std::vector<Vec2>& corners, Color color = White);
    void drawRect(const Rect& rect, Color color = White);
    void drawCircle(Vec2 center, float radius, Color color = White);
    void clear() { pieces_.clear(); }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    struct Piece {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Piece> pieces_;
};

/// Shows its children only where the stencil draws. The stencil lies in this node's space without being a child.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    void setStencil(Node* stencil) { stencil_ = stencil; }
    Node* getStencil() const { return stencil_; }
    /// Shows the children only where the stencil does not draw.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Above 0, only the stencil's texels with more alpha than this count.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;

private:
    Ptr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 0;
};

} // namespace engine
