/*
 * Passes music and effects on to the engine's audio, with two filters of its own. Music starts
 * only while the local copy of the sound switch is on and nothing else is playing; one frequent
 * effect is held back for a short time after it sounds.
 */
#include "game/foundation/GameSound.h"

#include "engine/platform/Audio.h"
#include "game/foundation/UserDataManager.h"

namespace belmivo {

namespace {

constexpr std::string_view GuardedEffect = "sound/little_enemy_die.mp3";
constexpr float GuardSeconds = 0.68f;

struct Instance {
    Ptr<GameSound> sound = create<GameSound>();
};

} // namespace

GameSound& GameSound::getInstance() {
    return *singleton<Instance>().sound;
}

void GameSound::init() {
    // The guard's timer has to run although this node is in no scene.
    runWithoutScene();
    soundIsOpen = userDataManager().isSoundOpen();
    setBackMusicVolume(0.5f);
}

void GameSound::playMusic(std::string_view file, bool loop) {
    if (soundIsOpen && !audio().isMusicPlaying())
        audio().playMusic(file, loop);
}

void GameSound::pauseMusic() {
    audio().pauseMusic();
}

void GameSound::resumeMusic() {
    audio().resumeMusic();
}

void GameSound::stopPlayMusic() {
    audio().stopMusic();
}

void GameSound::setBackMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}

float GameSound::getBackMusicVolume() const {
    return audio().getMusicVolume();
}

unsigned GameSound::playEffect(std::string_view file, bool loop) {
    if (file == GuardedEffect) {
        // The running timer itself is the sign that the guard is up. If the effect sounds at 0 s,
        // a call at 0.3 s is dropped, and one after about 0.68 s sounds and starts the guard anew.
        if (isScheduled(&GameSound::checkEffectOver))
            return DroppedEffect;
        guardLeft = GuardSeconds;
        schedule(&GameSound::checkEffectOver);
    }
    return audio().playEffect(file, loop);
}

void GameSound::stopAllEffect() {
    audio().stopAllEffects();
}

void GameSound::checkEffectOver(float seconds) {
    // Counts guardLeft down by the time passed.
    update(seconds);
    if (guardLeft <= 0)
        unschedule(&GameSound::checkEffectOver);
}

} // namespace belmivo
