// The list of the five pieces of one kind, where they are bought, worn and given stars.
#pragma once

#include "game/foundation/Equipment.h"
#include "game/meta/EqumentNode.h"
#include "game/meta/ModalLayer.h"

#include <array>

namespace belmivo {

class EquipmentLayer : public ModalLayer {
public:
    enum Tag { TitleTag = 100, UpgradeTag, PanelTag, CloseTag };

    void init(int kind);
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

    /// By model - 1.
    std::array<EqumentNode*, ModelsPerKind> rows{};
    Sprite* selectionBox = nullptr;

private:
    void onExit() override { removeNotification(); }
    void registerNotification();
    void removeNotification() { stopObservingAll(); }
    void createItemList();
    void setHasNewEqument();
    void checkGuide();

    void selectEqument(EqumentNode* row);
    void changeFightEqu(int id);
    void showUnlockEquLayer(int id);
    void unlockEqument(int id);
    void evolveEqument(int id);
    void clickUpgradeBtn();
    void clickCloseBtn();

    int kind = 0;
    int selectedId = 0; ///< 0 until a row is selected
};

} // namespace belmivo
