/*
 * Gives screens their shared veils, pop-up motion, button feel and grey sprites.
 */
#include "game/foundation/GameUIHelp.h"

#include "engine/ui/Widget.h"
#include "game/foundation/GameSound.h"

namespace belmivo {

ColorLayer* GameUIHelp::addMask(Node* layer, std::uint8_t alpha) {
    // The z of -1 puts the veil behind the layer's ordinary children, so they stay visible above
    // it.
    auto* veil = layer->add<ColorLayer>({.z = -1}, Color{0, 0, 0, alpha});
    veil->listen({.ended = [](const Touch&) { logInfo("click mask layer"); }, .swallows = true});
    return veil;
}

ColorLayer* GameUIHelp::addDesignMask(Node* layer, std::uint8_t alpha) {
    ColorLayer* veil = addMask(layer, alpha);
    veil->setContentSize({DesignWidth, DesignHeight});
    return veil;
}

Action effectAnimation(std::string_view pattern, int first, int last) {
    return animate(findPictures(pattern, first, last), 1.0f / 24);
}

void unfold(Node* root) {
    // Starts with no width and 2% of the height, reaches full width in 0.08 s, then full height in
    // another 0.15 s.
    root->setScale(0, 0.02f);
    root->run(scaleTo(0.08f, 1, 0.02f), scaleTo(0.15f, 1));
}

void onSpringyRelease(Widget* button, PressSound sound, std::function<void()> action) {
    button->onTouch([button, sound, action = std::move(action)](TouchPhase phase) {
        // Moves are skipped, or each would start another scaling. Any phase but Began restores the
        // size, while only Ended runs the action, so a cancelled touch does nothing more.
        if (phase == TouchPhase::Moved)
            return;
        const bool pressed = phase == TouchPhase::Began;
        button->run(scaleTo(0.1f, pressed ? 0.9f : 1.0f));
        if (pressed && sound == PressSound::Click)
            playClick();
        if (phase == TouchPhase::Ended)
            action();
    });
}

void setSpriteGray(Sprite* sprite) {
    if (sprite)
        sprite->setProgram(loadProgram("shader/gray.vsh", "shader/gray.fsh"));
}

void removeSpriteGray(Sprite* sprite) {
    // Puts back the standard program, whatever the sprite used before it was made grey.
    if (sprite)
        sprite->setProgram(StandardProgram);
}

} // namespace belmivo
