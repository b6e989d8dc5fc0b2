// The heads-up display of a battle. It also decides what follows the fighter's death, and stages the special skill
// (FightMenuLayerSkill.cpp).
#pragma once

#include "engine/ui/ui.h"
#include "game/game.h"

namespace belmivo {

class FightMenuLayer : public Layer {
public:
    void init();

    void clickPauseBtn();
    /// Uses a charge, or offers one for sale.
    void clickSkillBtn();

    /// Gives two charges.
    void bossDrop();
    void heroRampage();
    void showEnergy() {}
    void showGameOverLayer();
    void countTime(float seconds);

    Label* diamondLabel = nullptr;
    Label* scoreLabel = nullptr;
    BitmapLabel* skillCountLabel = nullptr;
    std::array<Node*, 10> energyCells{};
    Button* skillButton = nullptr;
    LoadingBar* rampageBar = nullptr;

private:
    void initEnergy();
    void registerNotification();

    void updateEnergy(int energy);
    void getRampageItem();
    void updateScore();
    void updateDiamond();
    void updateSkillNum();
    void hideEnergy() { showEnergyCells(0); }
    void heroDie();
    void heroRelife() { energyCells.front()->setVisible(true); }
    void guideSkill() { skillButton->setVisible(true); }
    void bossStartChange();
    void bossEndChange();
    void warningStart() { bossStartChange(); }
    void warningEnd() { bossEndChange(); }
    void forbiddenSkillBtn() { skillButton->setEnabled(false); }

    void showEnergyCells(int count);
    void countingRampage(float seconds);
    void showSkillCount();
    /// Whether the player has a charge or can buy one.
    static bool isSkillWithinReach();

    void upBattery();
    void playLight();
    void playParticle();
    void downBattery();

    Node* batteryHolder = nullptr; ///< made at the first use of the skill
    float rampageTimeLeft = 0;
    bool hudActive = true; ///< false holds the rampage countdown, during the boss's warning and change
    int elapsedSeconds = 0;
    Label* timeLabel = nullptr;
};

} // namespace belmivo
