// The one front through which the game plays music and effects.
#pragma once

#include "game/game.h"

namespace belmivo {

/// A node only for the sake of its timer; it is never in a scene. The sound switch governs the music alone.
class GameSound : public Node {
public:
    static constexpr unsigned DroppedEffect = ~0u;

    static GameSound& getInstance();
    void init();

    /// Does nothing while the switch is off or other music is playing.
    void playMusic(std::string_view file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopPlayMusic();
    void startPlayMusic() { resumeMusic(); }
    void setBackMusicVolume(float volume);
    float getBackMusicVolume() const;
    /// The switch of the save record is set separately.
    void setSoundIsOpen(bool open) { soundIsOpen = open; }

    /// Returns the effect's id, or DroppedEffect.
    unsigned playEffect(std::string_view file, bool loop = false);
    void stopAllEffect();

    void update(float seconds) override { guardLeft -= seconds; }

private:
    void checkEffectOver(float seconds);

    float guardLeft = 0; ///< seconds until a small enemy's death may sound again
    bool soundIsOpen = true;
};

inline GameSound& gameSound() {
    return GameSound::getInstance();
}
inline void playEffect(std::string_view file) {
    gameSound().playEffect(file);
}
/// A step of a script.
inline Action playingEffect(std::string file) {
    return [file = std::move(file)] { playEffect(file); };
}
inline void playClick() {
    playEffect("sound/click_btn.mp3");
}

} // namespace belmivo
