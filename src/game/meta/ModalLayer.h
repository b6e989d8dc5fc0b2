// The base of the dialogs and screens that lie on a veil and keep every touch from what is below.
#pragma once

#include "engine/ui/ui.h"
#include "game/foundation/GameUIHelp.h"
#include "game/game.h"

namespace belmivo {

class ModalLayer : public Layer {
public:
    /// The layout.
    Node* root = nullptr;

protected:
    /// Adds the veil and, over it, the layout with its origin at the point.
    void openLayout(std::string_view file, Vec2 at);
    void openScreen(std::string_view file) { openLayout(file, {columnOffset(), 0}); }
    /// For a layout that is built around its origin. `height` is a share of the screen's.
    void unfoldPopUp(std::string_view file, float height = 0.5f);

    void setText(int tag, std::string_view text) { root->child<Label>(tag)->setText(text); }
    void onButton(int tag, std::function<void()> action) { onRelease(root->child<Button>(tag), std::move(action)); }
    void closeWithClick();
    void showDiamondsTip();
};

/// Brings in one row of a list from the right, a moment after the row above it.
void slideIn(Node* row, int index, float distance);

} // namespace belmivo
