// An audio device that plays nothing and remembers what it was asked for.
#pragma once

#include "engine/platform/Platform.h"

#include <set>
#include <vector>

namespace support {

/// Files are recorded by their asset names, such as "sound/win.mp3". Like a real device it refuses a missing file.
class RecordedAudio : public engine::AudioDevice {
public:
    enum MusicState { Stopped, Playing, Paused };

    std::string music; ///< the latest piece; it never ends by itself
    MusicState musicState = Stopped;
    bool musicLoops = false;
    float musicVolume = 1;
    std::vector<std::string> effects;        ///< in order; a test may clear it
    std::vector<std::string> loopingEffects; ///< those that are still going
    std::vector<std::string> preloaded;
    int effectStops = 0;

    /// How often the effect has been played.
    int count(std::string_view effect) const { return static_cast<int>(std::ranges::count(effects, effect)); }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { musicState = Stopped; }
    void pauseMusic() override { musicState = musicState == Stopped ? Stopped : Paused; }
    void resumeMusic() override { musicState = musicState == Stopped ? Stopped : Playing; }
    bool isMusicPlaying() const override { return musicState == Playing; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    bool preloadEffect(const std::string& path) override;
    bool playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

private:
    bool exists(const std::string& path);

    std::set<std::string> found_;
};

} // namespace support
