/*
 * Turns asset names into paths and forwards each request to the platform's audio device, which
 * does the playing. Only the last volume and a count of effect requests are kept here. The
 * platform must have an audio device before the first call that reaches it.
 */
#include "engine/platform/Audio.h"

#include "engine/core/Singleton.h"
#include "engine/files/Files.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

AudioDevice& device() {
    return *platform().audio;
}

void expectPlayable(bool playable, std::string_view file) {
    if (!playable)
        logMissing("sound", file);
}

} // namespace

Audio& audio() {
    return singleton<Audio>();
}

void Audio::playMusic(std::string_view file, bool loop) {
    expectPlayable(device().playMusic(assetPath(file), loop), file);
}

void Audio::stopMusic() {
    device().stopMusic();
}

void Audio::pauseMusic() {
    device().pauseMusic();
}

void Audio::resumeMusic() {
    device().resumeMusic();
}

bool Audio::isMusicPlaying() const {
    return device().isMusicPlaying();
}

void Audio::setMusicVolume(float volume) {
    // The clamped value is what getMusicVolume reports: 1.5 is kept as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device().setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(std::string_view file) {
    expectPlayable(device().preloadEffect(assetPath(file)), file);
}

unsigned Audio::playEffect(std::string_view file, bool loop) {
    expectPlayable(device().playEffect(assetPath(file), loop), file);
    // Counts failed requests too, so the first call returns 1 whether or not it is heard.
    return ++effectCount_;
}

void Audio::stopAllEffects() {
    device().stopAllEffects();
}

} // namespace engine
