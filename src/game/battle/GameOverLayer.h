// The defeat screen: a short show, after which the level selection returns by itself.
#pragma once

#include "game/game.h"

namespace belmivo {

class GameOverLayer : public Layer {
public:
    void init();
    /// A mask on which a tap leaves at once.
    void createMaskLayer();
};

} // namespace belmivo
