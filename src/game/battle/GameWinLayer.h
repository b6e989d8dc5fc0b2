// The result screen of a won campaign battle. Everything that the battle earned is paid and saved as the screen is
// built, so that leaving early loses nothing; the count-up, the stars and the pop-ups only show it.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/game.h"

namespace belmivo {

class GameWinLayer : public Layer {
public:
    void init();
    void animtionOver() { initResultInfo(); }

    Skeleton* winSkeleton = nullptr;
    Label* scoreText = nullptr;
    Label* diamondText = nullptr;
    Label* rewardText = nullptr;
    Button* button = nullptr;
    int stars = 0;

private:
    void createMaskLayer();
    void loadResultLayout();
    void clickBtnCallBack();

    void setStarNum();
    void recordCampaignLevel();
    void recordSpecialLevel();
    void grantBossLevelReward();
    void showBossLevelReward();
    void showSpecialLevelReward();

    /// Starts the count-up.
    void initResultInfo();
    void showScore();
    void showDiamond();

    int reward = 0;          ///< star coins
    int specialDiamonds = 0; ///< for the first clear of a special level
    Ptr<Node> bossRewardPopUp;
    int shownScore = 0;
    int shownDiamonds = 0;
    int scoreStep = 0;
    int diamondStep = 0;
};

} // namespace belmivo
