// One row of the equipment list: a piece that is locked, owned or worn.
#pragma once

#include "engine/ui/ui.h"
#include "game/game.h"

namespace belmivo {

class EqumentNode : public Node {
public:
    enum Tag {
        SelectAreaTag = 100,
        EquipTag,
        FrameTag,
        IconTag,
        NameTag,
        ValueLabelTag,
        ValueTag,
        DescriptionTag,
        ExtraTag,
        LockedTag,
        FirstStarTag,
        UnequipTag = 113
    };

    void init(int kind, int id);
    /// The piece has been bought.
    void unlockEqu();
    /// The piece has gained a star.
    void evoEqu();
    bool isSelected() const;
    int getEqumentId() const { return equipmentId; }

    /// The layout.
    Node* root = nullptr;

private:
    void initUnlockState();
    void initLockedState();
    void setEqumentStar();
    void showOwned(bool owned);
    void showWorn(bool worn);
    void showValue();
    void setText(int tag, std::string_view text) { root->child<Label>(tag)->setText(text); }

    void clickSelectedBtn();
    void clickEquBtn();
    void clickCancelBtn();

    int equipmentId = 0;
    int kind = 0;
    Button* equipButton = nullptr;
    Sprite* icon = nullptr;
};

} // namespace belmivo
