// The map's settings: the music switch and the way back to the home screen.
#pragma once

#include "game/meta/ModalLayer.h"

namespace belmivo {

class SettingLayer : public ModalLayer {
public:
    enum Tag { SoundTag = 100, BackTag, CloseTag };

    void init();

private:
    void setSoundState();
    void clickSoundBtn();
    void clickBackBtn();
    void clickCloseBtn() { removeFromParent(); }
};

} // namespace belmivo
