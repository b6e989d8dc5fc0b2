/*
 * Picks a picture by the button's state at each draw. The title is a child made on request. Every
 * resize after that fits it to the button again.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(normal, pressed, disabled);
    setTouchable(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPicture(normal);
    pressedFrame_ = pressed.empty() ? nullptr : findPicture(pressed);
    disabledFrame_ = disabled.empty() ? nullptr : findPicture(disabled);
}

Label* Button::getTitleLabel() {
    if (!title_) {
        title_ = add<Label>();
        // The new title has missed earlier resizes, so it is placed here.
        onResize();
    }
    return title_;
}

void Button::onResize() {
    if (!title_)
        return;
    const Size size = getContentSize();
    title_->setPosition(size.center());
    // A button of 100 by 50 gives a box of 84 by 36.
    title_->setContentSize({size.width * 0.84f, size.height * 0.72f});
}

void Button::draw(Canvas& canvas, const Transform& world, float opacity) {
    // Disabled is tested first, so it wins over pressed.
    const SpriteFrame* special = !isEnabled() ? disabledFrame_ : isPressed() ? pressedFrame_ : nullptr;
    drawStretched(canvas, special ? special : getFrame(), world, opacity);
}

} // namespace engine
