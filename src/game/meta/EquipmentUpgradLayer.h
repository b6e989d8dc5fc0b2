// The screen of the five upgrade tracks, whose levels are bought with diamonds.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class EquipmentUpgradLayer : public ModalLayer {
public:
    enum Tag { HelpTag = 100, BackTag, FirstEffectTag = 110, RowsTag = 120, TitleTag = 130 };
    enum RowTag { UpgradeTag = 1, NameTag, LevelTag, CostTag, BonusTag, MaxedTag, CurrencyTag, LevelLabelTag };

    void init();
    /// Tells which level must be won before the track can rise.
    void clickUpTipBtn(int track);
    void createMaskLayer() { GameUIHelp::addDesignMask(this, 0); }

    Node* rowOf(int track) const { return root->child(RowsTag)->child(track); }

private:
    void initItem(Node* row, int track);
    void updateItem(Node* row, int track);
    void checkGuide();
    void playEquUpgradEffect(int track);

    void clickUpgradBtn(int track);
    void clickTipBtn();
    void clickBackBtn();
};

} // namespace belmivo
