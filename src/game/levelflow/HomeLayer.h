// The home screen's two ways into the game: the campaign and the boss challenge.
#pragma once

#include "game/game.h"

namespace belmivo {

class HomeLayer : public Layer {
public:
    static constexpr int BossButtonTag = 101;
    static constexpr int StartButtonTag = 102;

    void init();
    void clickStartBtn();
    void clickBossBtn();
    void clickNormalBtn();
};

} // namespace belmivo
