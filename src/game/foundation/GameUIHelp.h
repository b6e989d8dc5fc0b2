// What many screens have in common: veils, frame animations, and the habits of pop-ups and buttons.
#pragma once

#include "game/game.h"

namespace engine {
class Widget;
}

namespace belmivo {

/// The global z that lifts a node above the tutorial's overlay.
inline constexpr float AboveGuideZ = 10000;

/// Shows the pictures that a pattern names with `first` to `last`, at the usual 24 a second.
Action effectAnimation(std::string_view pattern, int first, int last);

namespace GameUIHelp {

/// Makes a layer modal: lays a black veil under its children that swallows every touch. Returns the veil.
ColorLayer* addMask(Node* layer, std::uint8_t alpha = 225);
inline ColorLayer* addLucencyMask(Node* layer) {
    return addMask(layer, 0);
}
/// A veil of the design size, whatever the screen's.
ColorLayer* addDesignMask(Node* layer, std::uint8_t alpha = 200);

inline void showNoEnoughDiamond() {}

inline Action getAnimation(std::string_view pattern, int count) {
    return effectAnimation(pattern, 0, count - 1);
}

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
