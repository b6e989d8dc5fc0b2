// The bars over the level list: the counters above, the doors to the other menus below, and two side buttons.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/game.h"

namespace belmivo {

class ChooseLevelMenuLayer : public Layer {
public:
    static constexpr int HardButtonTag = 1000;
    static constexpr int SettingsButtonTag = 1001;

    void init();

    /// Whether the achievements, the wheel or the upgrade tracks are open over the bars.
    bool hasOpenScreen() const { return openScreen && openScreen->getParent(); }
    static bool checkHasLogoReward();
    static bool checkHasEvolveReward();

    Skeleton* topBar = nullptr;
    Skeleton* bottomBar = nullptr;
    /// The counters are null until the bars have moved in.
    Label* diamondCounter = nullptr;
    Label* starCounter = nullptr;
    Label* starCoinCounter = nullptr;
    Label* hardText = nullptr;
    Sprite* achievementDot = nullptr;

private:
    void createHardInfo();
    void createGiftBtn();
    void registerNotification();
    void moveInOver();
    void updateDiamond();
    void updateStarCoin();
    void checkAchieveMent();

    void clickMenuLayer(const Touch& touch);
    void clickChangeHardBtn();
    void clickSetBtn();
    void showHard();
    void showHardUnlock();

    Weak<Node> openScreen;
};

} // namespace belmivo
