/*
 * Shows one frame under the node's transform, colour and opacity. Whichever way the frame is
 * chosen, it passes through setFrame, which keeps the content size in step with it; without a
 * frame the size is zero and draw does nothing.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picture) : Sprite(findPicture(picture)) {}

Sprite::Sprite(const SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

void Sprite::setFrame(const SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (!frame_)
        return;
    const Brush brush{getColor(), opacity, additive_, program_};
    if (flippedX_ || flippedY_) {
        // Multiplied on the right, so the mirror acts before the world transform. With a width of
        // 100, x = 10 lands at 90.
        const Transform mirror =
            Transform::from(frame_->size.at(flippedX_, flippedY_), 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
        canvas.draw(*frame_, world * mirror, brush);
    } else {
        canvas.draw(*frame_, world, brush);
    }
}

} // namespace engine
