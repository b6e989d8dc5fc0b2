// The parade between the home screen and the campaign map: the bosses pass by, one after another.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/game.h"

#include <deque>

namespace belmivo {

class BossRushLayer : public Layer {
public:
    void init();
    /// Ends the parade.
    static void clickBtn();

    /// An ending that clears the stage first.
    void showBossOver();
    void showEndText();
    void gotoChooseLevelScene() { clickBtn(); }

    Node* root = nullptr;
    Label* nameText = nullptr;
    Button* skipButton = nullptr;
    Skeleton* upperEffect = nullptr;
    Skeleton* lowerEffect = nullptr;
    std::deque<Ptr<Skeleton>> bossNodes; ///< the boss in front, then the one that waits hidden
    std::size_t current = 0;

private:
    /// One boss's turn; times are in seconds.
    struct Turn {
        int bossId;
        float showTime;
        bool playsUpperEffect;
        float moveTime;     ///< of its exit
        float nextDelay;    ///< before its entry
        float nextMoveTime; ///< of its entry
    };

    void initBossRushInfo();
    void createSkipButton();
    void clickConBtn() { clickBtn(); }
    void creatMainUI();
    void addBoss(std::size_t turn, const Placing& placing);
    void addWaitingBoss();
    void showBoss();
    void changeBoss();
    void arrive();
    bool isLastBoss() const { return current + 1 == turns.size(); }

    std::vector<Turn> turns;
};

} // namespace belmivo
