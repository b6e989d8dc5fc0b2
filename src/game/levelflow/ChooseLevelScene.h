// The scene in which the next battle is picked: the campaign map or the boss list, under the menu bars.
#pragma once

#include "game/game.h"

namespace belmivo {

class BossChanglleLayer;
class ChooseLevelLayer;
class ChooseLevelMenuLayer;

class ChooseLevelScene : public Scene {
public:
    static constexpr int GuideZ = -1;
    static constexpr int ListZ = 1;
    static constexpr int MenuZ = 2;
    static constexpr int SettingsZ = 3;
    static constexpr int LevelPopupZ = 4; ///< the preparation screen and the boss preview
    static constexpr int EquipmentZ = 10;
    static constexpr int TipZ = 9999;

    /// The lowest y of each list, at which its last level is in view.
    static constexpr float MapScrollLimit = -10770;
    static constexpr float BossListScrollLimit = -3200;

    void init();
    static void addRes();
    static void resetGameInfo();
    void createGuide();
    void chooseLevelMenuShowOver();
    void checkGuide();
    void moveLevelLayer(const Touch& touch);
    void changeLevelHard();

    /// Exactly one of the two lists is there.
    ChooseLevelLayer* mapLayer = nullptr;
    BossChanglleLayer* bossListLayer = nullptr;
    ChooseLevelMenuLayer* menuLayer = nullptr;

private:
    bool isCovered() const;
};

} // namespace belmivo
