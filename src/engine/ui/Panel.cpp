/*
 * Fills the box by stretching a white picture over it in the fill colour, and draws nothing while
 * that colour is fully transparent.
 */
#include "engine/ui/Panel.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Panel::Panel(Size size) {
    setAnchor({0, 0});
    setContentSize(size);
}

void Panel::draw(Canvas& canvas, const Transform& world, float opacity) {
    const SpriteFrame& white = whitePicture();
    if (fill_.a > 0)
        canvas.draw(*white.texture, white.uv, {{}, getContentSize()}, world, {.color = fill_, .opacity = opacity});
}

} // namespace engine
