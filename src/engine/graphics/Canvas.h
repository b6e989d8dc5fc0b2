// Collects the quads that nodes draw into a DrawList.
#pragma once

#include "engine/graphics/Pictures.h"

#include <array>
#include <functional>
#include <map>

namespace engine {

/// How a quad is coloured.
struct Brush {
    Color color = White;
    float opacity = 1; ///< multiplies the colour's own alpha
    bool additive = false;
    ProgramId program = StandardProgram;
};

class Canvas {
public:
    using Drawing = std::function<void()>;

    void begin(Size visibleSize);
    const DrawList& end();

    /// Draws the picture with its untrimmed lower left corner at the transform's origin.
    void draw(const SpriteFrame& picture, const Transform& transform, const Brush& brush);
    /// Fills `box` with the part `uv` of a texture.
    void draw(const Texture& texture, const Rect& uv, const Rect& box, const Transform& transform, const Brush& brush);
    /// Fills a convex quad given in screen units. A triangle repeats a corner.
    void fill(const std::array<Vec2, 4>& corners, const Brush& brush);

    /// Draws above everything with a lower global z, free of the clipping in force.
    void lifted(float globalZ, const Drawing& content);
    /// Shows the content only inside a rectangle of the screen.
    void scissored(const Rect& area, const Drawing& content);
    /// Shows the content only where the stencil draws, or only where it does not.
    void masked(const Drawing& stencil, bool inverted, float alphaThreshold, const Drawing& content);

private:
    void add(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Brush& brush);

    std::map<float, DrawList> layers_; ///< by global z
    DrawList* layer_ = nullptr;
    DrawState state_;
    DrawList frame_;
};

} // namespace engine
