// The help pop-up of the upgrade screen: a line on each track.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class ExplainLayer : public ModalLayer {
public:
    enum Tag { OkTag = 100, CloseTag };

    void init();
    void createMaskLayer() { GameUIHelp::addDesignMask(this); }

private:
    void clickOkBtn() { closeWithClick(); }
    void clickCloseBtn() { closeWithClick(); }
};

} // namespace belmivo
