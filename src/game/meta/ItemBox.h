// Shows something that the player has just been given. Whoever opens it has already paid.
#pragma once

#include "game/meta/EquipmentRules.h"
#include "game/meta/RewardPopUp.h"

namespace belmivo {

class ItemBox : public RewardPopUp {
public:
    enum Kind { Diamonds = 1, StarCoins, Bombs };

    /// The id is a Kind or an equipment id.
    void init(int id, int count);
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }
    static std::string getItemIconName(int kind);
    static std::string getEqumentIconName(int id) { return equipmentIcon(id); }

private:
    void clickOkBtn() override;
};

} // namespace belmivo
