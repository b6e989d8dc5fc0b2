// Two general pop-ups that are at hand for any screen.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

/// A message with two buttons, either of which only closes it.
class GameMessageBox : public ModalLayer {
public:
    enum Tag { CancelTag = 100, ConfirmTag, MessageTag };

    void init();
    void setMessageText(std::string_view text) { setText(MessageTag, text); }
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

private:
    void clickCancelBtn() { removeFromParent(); }
    void clickConfirmBtn() { removeFromParent(); }
};

/// A notice that diamonds are short, which rises, fades and removes itself.
class NeedMoreMoneyTip : public ModalLayer {
public:
    void init(int);
    void createMaskLayer() { GameUIHelp::addDesignMask(this, 0); }
};

} // namespace belmivo
