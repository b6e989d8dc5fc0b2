// The two things that diamonds buy in the middle of a battle: a revive, and a charge of the special skill.
#pragma once

#include "game/battle/BattleDialog.h"

namespace belmivo {

class OfferDialog : public BattleDialog {
public:
    static constexpr int CancelTag = 100;
    static constexpr int ConfirmTag = 101;

    /// The layout.
    Node* root = nullptr;

protected:
    void showOffer(std::string_view layout, int titleTag, const std::string& titleKey, int price);
    /// Takes the price and adds one to a count of the save record, if the player can afford it.
    static bool buy(int price, int& count);

private:
    virtual void clickCancelBtn() = 0;
    virtual void clickConfirmBtn() = 0;
};

/// Declining ends the battle.
class RelifeLayer : public OfferDialog {
public:
    void init();
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

    int relifeCost = 0;

private:
    void clickCancelBtn() override;
    void clickConfirmBtn() override;
};

/// A child of the heads-up display. Buying does not fire the skill.
class BuySkillLayer : public OfferDialog {
public:
    void init();

private:
    void createMaskLayer() { addColumnMask(*this); }
    void clickCancelBtn() override { removeFromParent(); }
    void clickConfirmBtn() override;
};

} // namespace belmivo
