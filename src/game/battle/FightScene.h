// The scene of one battle: background, play layer, heads-up display and, for a beginner, the tutorial overlay.
#pragma once

#include "game/game.h"

namespace belmivo {

class FightLayer;

class FightScene : public Scene {
public:
    static constexpr int FightLayerTag = 1000;

    void init();
    static void addRes();
    void createGuide();
    void shakeScene();
    void playLittleEnemyDieSound();

    FightLayer* fightLayer = nullptr;
};

} // namespace belmivo
