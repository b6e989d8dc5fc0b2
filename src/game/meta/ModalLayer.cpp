/*
 * Puts a veil and then a layout over the screen below, and keeps the click sound and the diamonds
 * tip in one place for the dialogs.
 */
#include "game/meta/ModalLayer.h"

#include "game/foundation/foundation.h"
#include "game/meta/TipLayer.h"

namespace belmivo {

void ModalLayer::openLayout(std::string_view file, Vec2 at) {
    GameUIHelp::addMask(this);
    root = add<Layout>({.at = at}, file);
}

void ModalLayer::unfoldPopUp(std::string_view file, float height) {
    openLayout(file, visibleSize().at(0.5f, height));
    unfold(root);
}

void ModalLayer::closeWithClick() {
    playClick();
    removeFromParent();
}

void ModalLayer::showDiamondsTip() {
    showTip(this, localized(TestDictionary, "tip_str[1]"));
}

void slideIn(Node* row, int index, float distance) {
    // The move is relative, so the row must start `distance` to the right of its final place. Row
    // 4 sets off after 0.2 s.
    row->run(wait(0.05f * static_cast<float>(index)), easeBackOut(moveBy(0.2f, {-distance, 0})));
}

} // namespace belmivo
