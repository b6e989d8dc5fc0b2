/*
 * Shows the music switch and flips it, with the flag in the user data as the one that counts. A
 * click stores and saves the new value, passes it to the sound player and then redraws the button.
 */
#include "game/meta/SettingLayer.h"

#include "game/foundation/foundation.h"
#include "game/levelflow/HomeScene.h"

namespace belmivo {

void SettingLayer::init() {
    openLayout("set_layer.csb", visibleSize().center());
    onButton(SoundTag, [this] { clickSoundBtn(); });
    onButton(BackTag, [this] { clickBackBtn(); });
    onButton(CloseTag, [this] { clickCloseBtn(); });
    setSoundState();
}

void SettingLayer::setSoundState() {
    root->child<Button>(SoundTag)->setPictures(userDataManager().isSoundOpen() ? "fight_menu_layer/sound_on.png"
                                                                               : "fight_menu_layer/sound_off.png");
}

void SettingLayer::clickSoundBtn() {
    const bool on = !userDataManager().isSoundOpen();
    userDataManager().setSoundIsOpen(on);
    userDataManager().saveUserData();
    gameSound().setSoundIsOpen(on);
    if (on)
        gameSound().resumeMusic();
    else
        gameSound().pauseMusic();
    // Must follow the change of the stored flag, because the button's picture is chosen from that
    // flag.
    setSoundState();
}

void SettingLayer::clickBackBtn() {
    director().replaceScene(create<HomeScene>());
}

} // namespace belmivo
