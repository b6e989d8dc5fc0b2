// The frame animations of the player's shots, flames and explosions all run at one rate.
#pragma once

#include "game/game.h"

namespace belmivo {

/// Shows the pictures that a pattern names with `first` to `last`, at 24 a second.
inline Action effectAnimation(std::string_view pattern, int first, int last) {
    return animate(findPictures(pattern, first, last), 1.0f / 24);
}

} // namespace belmivo
