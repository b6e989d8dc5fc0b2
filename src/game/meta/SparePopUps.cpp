/*
 * Builds a two-button message and a notice that needs no button, as it runs its course and goes.
 */
#include "game/meta/SparePopUps.h"

namespace belmivo {

void GameMessageBox::init() {
    openScreen("game_message_box.csb");
    onButton(CancelTag, [this] { clickCancelBtn(); });
    onButton(ConfirmTag, [this] { clickConfirmBtn(); });
}

void NeedMoreMoneyTip::init(int) {
    GameUIHelp::addMask(this);
    root = add<Sprite>({.at = visibleSize().at(0.5f, 0.45f)}, "equipment_layer/tip_frame.png");
    root->add<Sprite>({.at = root->getContentSize().center()}, "common/tip_text.png");
    // The text is a child of the frame and fades with it only through this.
    root->setCascadeOpacity(true);
    root->run(spawn(moveBy(1.5f, {0, 100}), fadeOut(1.5f)), [this] { removeFromParent(); });
}

} // namespace belmivo
