// The list of achievements, where their diamonds are claimed.
#pragma once

#include "game/meta/AchievementRules.h"
#include "game/meta/ModalLayer.h"

namespace belmivo {

class AchievementLayer : public ModalLayer {
public:
    enum Tag { TitleTag = 99, CloseTag, ListTag };
    enum RowTag { IconTag = 1, ClaimTag, NameTag, DescriptionTag, ProgressTag };
    /// A child of the claim button.
    static constexpr int ClaimTextTag = 1;

    void init();
    void updateAchievement(int row);
    static bool checkGetLoginEnable() { return isClaimable(LoginAchievement); }
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

    // The rows by their place in the save record.
    void updateAchievement_1() { updateAchievement(UpgradesAchievement); }
    void updateAchievement_2() { updateAchievement(EvolveAchievement); }
    void updateAchievement_3() { updateAchievement(LevelsAchievement); }
    void updateAchievement_4() { updateAchievement(KillsAchievement); }
    void updateAchievement_5() { updateAchievement(StarsAchievement); }
    void updateAchievement_6() { updateAchievement(RevivesAchievement); }
    void updateAchievement_7() { updateAchievement(LoginAchievement); }
    void updateAchievement_8() { updateAchievement(AllKilledAchievement); }
    void updateAchievement_9() { updateAchievement(NormalBossesAchievement); }
    void updateAchievement_10() { updateAchievement(HardBossesAchievement); }

    std::array<Node*, AchievementCount> rows{};

private:
    void initItem(Node* node, int row);
    /// Returns the diamonds paid.
    int getReward(int row);
    void clickGetRewardBtn(int row);
    void clickCloseBtn();
};

} // namespace belmivo
