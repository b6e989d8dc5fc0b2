// Brings the boss into a battle: the warning show, the boss itself, and its health bars.
#pragma once

#include "game/game.h"

namespace engine {
class LoadingBar;
}

namespace belmivo {

class Boss;

class BossLayer : public Layer {
public:
    /// Makes the boss of this row of the enemy table. Throws DataError when the row names no boss.
    void init(int enemyId);
    /// Before the layer enters the scene, which is when the boss hands the fighter to its weapons.
    void setHeroPlane(Node* heroPlane);

    static float getFixHeight(int y);

    LoadingBar* blueBar = nullptr; ///< the first phase; the bars appear with the boss's first report
    LoadingBar* redBar = nullptr;
    LoadingBar* activeBar = nullptr;
    Sprite* barBackground = nullptr;
    int typeId = 0;
    int enemyId = 0;
    Boss* boss = nullptr;

private:
    void onEnter() override;
    void initBossID();
    void createBoss();
    void playWarning();
    void createHpProgress();
    void onEvent(int percent);
    void onChange(int change);
};

} // namespace belmivo
