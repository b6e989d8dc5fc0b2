// Plays one stream of music and many effects through SDL_mixer.
#pragma once

#include "engine/platform/Platform.h"
#include "host/Owned.h"
#include "host/audio/Limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace host {

/// Without a sound device it behaves the same, in silence. Only one exists at a time.
class Mixer : public engine::AudioDevice {
public:
    static constexpr int SampleRate = 44100; ///< that of the music, which loops exactly only when it is not resampled
    static constexpr int EffectChannels = 32;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override { return effect(path) != nullptr; }
    bool playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override { Mix_HaltChannel(AllChannels); }
    /// For as long as the game is in the background.
    void pauseEffects() { Mix_Pause(AllChannels); }
    void resumeEffects() { Mix_Resume(AllChannels); }

private:
    static constexpr int AllChannels = -1;

    Mix_Chunk* effect(const std::string& path);

    Limiter limiter_; ///< used on the audio thread
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_; ///< null for a file that failed
    std::map<const Mix_Chunk*, Uint64> nextStart_;                   ///< the earliest, in SDL's milliseconds
};

} // namespace host
