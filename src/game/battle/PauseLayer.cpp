/*
 * Plays an opening animation, and listens for touches and holds the game only once that has ended
 * or been skipped. A released touch is then matched against a square round each button's bone, and
 * it leaves the battle, closes the layer or flips the sound. The saved sound setting decides the
 * skin, so it changes before the skin is shown again.
 */
#include "game/battle/PauseLayer.h"

#include "game/foundation/foundation.h"

namespace belmivo {
namespace {

constexpr Size ButtonSize{140, 140};

} // namespace

void PauseLayer::init() {
    playEffect("sound/pause.mp3");
    GameUIHelp::addMask(this);
    pauseSkeleton =
        add<Skeleton>({.at = visibleSize().at(0.5f, 0.6f)}, "spine/pause_layer.json", "spine/pause_layer.atlas");
    showSoundState();
    pauseSkeleton->play("animation").onComplete([this] { animationOver(); });
}

void PauseLayer::onHeldByAnother() {
    // The opening would never end, so it is skipped.
    pauseSkeleton->clearTracks();
    // Clearing the tracks leaves the bones where the opening had brought them, and the buttons are
    // found by their bones, so the pose must be reset too.
    pauseSkeleton->setToSetupPose();
    animationOver();
}

void PauseLayer::animationOver() {
    listen({.ended = [this](const Touch& touch) { clickBtnCallBack(touch); }});
    holdGame();
}

Vec2 PauseLayer::getButtonPosition(std::string_view bone) const {
    return pauseSkeleton->toWorld(pauseSkeleton->getBonePosition(bone));
}

void PauseLayer::clickBtnCallBack(const Touch& touch) {
    const auto isOn = [&](std::string_view bone) {
        // The square reaches 70 units from the bone on each side.
        return Rect::around(getButtonPosition(bone), ButtonSize).contains(touch.location);
    };
    if (isOn(MenuBone)) {
        playClick();
        leaveBattle();
    } else if (isOn(ContinueBone)) {
        playClick();
        removeFromParent();
    } else if (isOn(SoundBone)) {
        playClick();
        setSoundState();
    }
}

void PauseLayer::setSoundState() {
    const bool on = !userDataManager().isSoundOpen();
    userDataManager().setSoundIsOpen(on);
    showSoundState();
    gameSound().setSoundIsOpen(on);
    if (on)
        gameSound().playMusic("sound/game_play_bg.mp3", true);
    else
        gameSound().pauseMusic();
    userDataManager().saveUserData();
}

void PauseLayer::showSoundState() {
    pauseSkeleton->setSkin(userDataManager().isSoundOpen() ? "sound_on" : "sound_off");
}

} // namespace belmivo
