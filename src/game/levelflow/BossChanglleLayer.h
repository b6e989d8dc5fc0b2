// The level list of the boss challenge: one node for each of the campaign's bosses.
#pragma once

#include "game/game.h"

namespace belmivo {

class BossChanglleLayer : public Layer {
public:
    /// The node of boss i, from 1, has the tag i; its name has this tag plus i - 1.
    static constexpr int FirstNameTag = 100;

    void init();
    void clickBossLevelNode(const Touch& touch, const Node* node);
    /// Brings the last beaten boss to mid-screen.
    void initLevelLayerPosition();
    /// Gives the boss chosen in g_GameInfo the strength of its campaign level.
    static void setLevelInfo();

    Node* root = nullptr;
};

} // namespace belmivo
