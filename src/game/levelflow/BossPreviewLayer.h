// The pop-up that answers a tap on a locked level: the boss that waits there, its ratings and its reward.
#pragma once

#include "game/game.h"

namespace belmivo {

class BossPreviewLayer : public Layer {
public:
    /// Children of the layout's root.
    enum Tag {
        NameTag = 100,
        RewardTextTag = 102,
        LockTag = 103,
        DescriptionTag = 105,
        CloseTag = 106,
        RewardIconTag = 107,
        FirstHpTag = 110,
        FirstAttackTag = 120,
        FirstDefenceTag = 130,
        SightTag = 200,
        HeaderTag = 201,
        RewardCaptionTag = 202,
    };
    static constexpr int RatingSteps = 5;

    /// The tapped level of the campaign, or the boss's number in the challenge.
    void init(int level);
    void clickCloseBtn() { removeFromParent(); }
    /// Empty for an id that is no reward.
    static std::string getRewardIconNameById(int id);

    Node* root = nullptr;
    int bossId = 0;

private:
    void createBoss(int bossLevel);
    void showBossInfo();
    void showRating(int firstTag, int value);
    void createRewardNode();
    void createMaskLayer();
};

} // namespace belmivo
