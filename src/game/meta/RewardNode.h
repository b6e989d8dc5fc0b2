// Shows a reward, which it pays and saves as it is made. In the boss challenge, closing it leaves the battle.
#pragma once

#include "game/meta/RewardPopUp.h"

namespace belmivo {

class RewardNode : public RewardPopUp {
public:
    static constexpr int DiamondsId = 5001;

    /// The id is DiamondsId, or an equipment id, whose count is ignored.
    void init(int id, int count);
    void createMaskLayer() { GameUIHelp::addDesignMask(this, 0); }
    static std::string getRewardIconNameById(int id);

private:
    void clickOkBtn() override;
};

} // namespace belmivo
