// Music and effects by asset name.
#pragma once

#include <string_view>

namespace engine {

/// A file that cannot be played is logged once, and play goes on.
class Audio {
public:
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    void preloadEffect(std::string_view file);
    /// Returns the number of this request.
    unsigned playEffect(std::string_view file, bool loop = false);
    void stopAllEffects();

private:
    float musicVolume_ = 1;
    unsigned effectCount_ = 0;
};

Audio& audio();

} // namespace engine
