// The home screen as a scene of its own, for coming back to it from the menus.
#pragma once

#include "game/game.h"

namespace belmivo {

class HomeScene : public Scene {
public:
    void init();
};

} // namespace belmivo
