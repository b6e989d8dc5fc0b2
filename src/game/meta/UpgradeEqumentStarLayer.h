// Asks whether to give an owned piece its next star, for star coins.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class UpgradeEqumentStarLayer : public ModalLayer {
public:
    enum Tag {
        FrameBeforeTag = 98,
        FrameAfterTag,
        OkTag,
        CloseTag,
        IconBeforeTag = 103,
        IconAfterTag,
        BalanceTag,
        ExplanationTag,
        FirstStarBeforeTag,
        FirstStarAfterTag = 110
    };
    /// A child of the OK button.
    static constexpr int PriceTag = 100;

    /// The piece must have fewer than MaxStars.
    void init(int id);
    void checkGuide();
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

private:
    void initUI();
    void initIcon();
    void initPrice();
    void showPiece(int frameTag, int iconTag, int firstStarTag, int stars);
    void clickOkBtn();
    void clickCloseBtn() { closeWithClick(); }

    int equipmentId = 0;
    int price = 0;
};

} // namespace belmivo
