// Asks whether to buy a locked piece of equipment with diamonds.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class UnlockEqumentTipLayer : public ModalLayer {
public:
    enum Tag { OkTag = 100, CloseTag, IconTag, ExplanationTag, BalanceTag };
    /// A child of the OK button.
    static constexpr int PriceTag = 100;

    void init(int id);
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

private:
    void clickOkBtn();
    void clickCloseBtn() { closeWithClick(); }

    int equipmentId = 0;
    int price = 0;
};

} // namespace belmivo
