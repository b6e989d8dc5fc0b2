// What many screens have in common: veils, frame animations, and the habits of pop-ups and buttons.
#pragma once

#include "game/game.h"

namespace engine {
class Widget;
}

namespace belmivo {

namespace GameUIHelp {

/// Makes a layer modal: lays a black veil under its children that swallows every touch. Returns the veil.
ColorLayer* addMask(Node* layer, std::uint8_t alpha = 225);
inline ColorLayer* addLucencyMask(Node* layer) {
    return addMask(layer, 0);
}
/// A veil of the design size, whatever the screen's.
ColorLayer* addDesignMask(Node* layer, std::uint8_t alpha = 200);

inline void showNoEnoughDiamond() {}

/// The frames that a pattern names with 0 to count - 1, at 24 a second.
Action getAnimation(std::string_view pattern, int count);

} // namespace GameUIHelp

/// Opens a pop-up: it stretches out as a line, and then unfolds.
void unfold(Node* root);

enum class PressSound { Click, None };
/// Makes a button shrink while it is pressed, and act when it is released.
void onSpringyRelease(Widget* button, PressSound sound, std::function<void()> action);

/// These ignore a null sprite.
void setSpriteGray(Sprite* sprite);
void removeSpriteGray(Sprite* sprite);

} // namespace belmivo
