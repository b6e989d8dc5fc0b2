/*
 * Drives the real mixer and judges it mainly by the samples it puts out. SDL's disk driver writes
 * the sound into a file, writeTone makes MP3 input with the sox and lame commands, and recordFor
 * waits until the recording has grown enough and returns it from its very start. Other checks ask
 * the mixer or SDL_mixer for their state.
 */
#include "host/audio/Mixer.h"
#include "support/Fixtures.h"

#include <cstring>
#include <thread>

namespace support {
namespace {

using host::Mixer;

/// The real mixer, playing into a file as fast as it can.
class Mixing : public EngineFixture {
protected:
    Mixing() {
        // The driver reads its settings when the audio device opens, so the mixer is made last,
        // which is why it is optional.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        mixer.emplace();
    }

    /// An MP3 file of 441 Hz, whose period is 100 samples.
    std::string writeTone(std::string_view name, int periods, float level) {
        const std::string path = assets.prepare(name);
        const auto command = fmt::format("sox -r 44100 -n -b 16 '{0}.wav' synth {1}s sine 441 vol {2} && "
                                         "lame --quiet -b 192 '{0}.wav' '{0}'",
                                         path, periods * 100, level);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

    /// Lets at least this much more be played, and returns the left channel of all that has been.
    std::vector<float> recordFor(float seconds) {
        // A frame holds two floats, left then right, so stepping by whole frames picks out the
        // left ones.
        constexpr std::size_t FrameBytes = 2 * sizeof(float);
        const auto enough = std::filesystem::file_size(recording) + seconds * Mixer::SampleRate * FrameBytes;
        while (std::filesystem::file_size(recording) < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::string bytes = *assets.read("recording");
        std::vector<float> left(bytes.size() / FrameBytes);
        for (std::size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], &bytes[i * FrameBytes], sizeof(float));
        return left;
    }

    const std::string recording = assets.prepare("recording");
    std::optional<Mixer> mixer;
};

TEST_F(Mixing, MusicLoopsWithoutAGap) {
    ASSERT_TRUE(mixer->playMusic(writeTone("music.mp3", 123, 0.5f), true));
    const std::vector<float> played = recordFor(1.5f);

    // Across several ends of the piece, every sample is that of one period before.
    float worst = 0;
    // The piece lasts 123 * 100 = 12300 samples, about 0.28 s, so the last second spans at least
    // three of its ends. A gap there would break the match with the sample 100 earlier.
    for (std::size_t i = played.size() - Mixer::SampleRate; i < played.size(); ++i)
        worst = std::max(worst, std::abs(played[i] - played[i - 100]));
    EXPECT_GT(std::ranges::max(played), 0.4f);
    EXPECT_LT(worst, 0.05f);
}

TEST_F(Mixing, PausedMusicIsNotPlayingAndAMissingFileIsRefused) {
    const std::string music = writeTone("music.mp3", 100, 0.5f);
    mixer->playMusic(music, true);
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    // Playing a piece anew must also lift the pause.
    mixer->playMusic(music, true);
    EXPECT_TRUE(mixer->isMusicPlaying());

    EXPECT_FALSE(mixer->playMusic("lost.mp3", true) || mixer->playEffect("lost.mp3", false));
    // The refused file has also ended the earlier music, so resuming brings nothing back.
    mixer->resumeMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
}

TEST_F(Mixing, CopiesOfAnEffectDoNotPileUpInOneMoment) {
    const std::string beep = writeTone("beep.mp3", 4000, 0.1f);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(mixer->playEffect(beep, false));
    // Eight beeps of 0.1 in step would add up to 0.8.
    EXPECT_THAT(std::ranges::max(recordFor(0.5f)), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.25f)));
}

TEST_F(Mixing, TheOldestEffectGivesWayAndTheSumNeverClips) {
    const std::string loud = writeTone("loud.mp3", 100, 0.9f);
    mixer->playEffect(writeTone("oldest.mp3", 100, 0.1f), true);
    const Mix_Chunk* oldest = Mix_GetChunk(0);
    recordFor(0.2f);
    for (int i = 1; i < Mixer::EffectChannels; ++i)
        mixer->playEffect(loud, true);
    EXPECT_EQ(Mix_GetChunk(0), oldest);
    // The first effect holds channel 0 and the loud ones fill the rest, so one more has to take
    // channel 0.
    mixer->playEffect(loud, true);
    EXPECT_NE(Mix_GetChunk(0), oldest);
    EXPECT_EQ(Mix_Playing(-1), Mixer::EffectChannels);
    EXPECT_NEAR(std::ranges::max(recordFor(0.5f)), host::Limiter::Ceiling, 0.01f);
}

} // namespace
} // namespace support
