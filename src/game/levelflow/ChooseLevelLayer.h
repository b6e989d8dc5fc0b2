// The campaign map of the current difficulty: 13 chapters of three levels along a route, and five special levels.
#pragma once

#include "game/levelflow/LevelNodes.h"

#include <array>

namespace belmivo {

/// The stars, over all difficulties, that open a special level; by difficulty * 5 + level - 50.
inline constexpr std::array specialLvStar{15, 35, 55, 75, 100, 120, 135, 155, 175, 200, 220, 235, 255, 275, 300};

class ChooseLevelLayer : public Layer {
public:
    /// A level's node has the level's number for its tag; chapter c's name has this tag plus c.
    static constexpr int ChapterNameTags = 78;
    /// Of the text in a special level's node.
    static constexpr int StarCountTag = 1;

    void init();

    void setLevelInfo();
    void setSpecialLevelInfo();
    /// Kind 1 is for a normal node, 2 for a boss's and 3 for a special one.
    static Action getLevelNodeEffect(int kind);
    void initUltimateBossNode();

    Node* root = nullptr;

private:
    void initNormalLevelNode(Sprite* node, int level);
    void initBossLevelNode(Sprite* node, int level);
    void initSpecialLevelNode(Sprite* node, int index);
    void initChapterName(int chapter);
    void initLevelLayerPosition();
    void addRoute();
    void addBranch(const Node* specialNode, bool open);

    void clickNormalLevelNode(const Touch& touch, const Node* node);
    void clickBossLevelNode(const Touch& touch, const Node* node);
    void clickSpecialLevelNode(const Touch& touch, const Node* node);
    void chooseLevel(int level);
};

} // namespace belmivo
