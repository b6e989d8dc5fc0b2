/*
 * Bakes scores and effect recipes into MP3 files. Both kinds go from text to float samples and
 * then through toMp3; a score is performed by installed programs, folded into a loop and levelled,
 * while an effect is synthesised here and levelled by sox. The work sits in a callback given to
 * the cache, whose key holds the revision and the full source text.
 */
#include "core/Error.h"
#include "core/Text.h"
#include "jobs/Plan.h"
#include "sound/Desk.h"
#include "sound/Synthesizer.h"

#include <cmath>
#include <cstring>

namespace bake {
namespace {

/// Part of every cached sound's recipe: raise it when the same source comes to sound different.
constexpr int Revision = 2;

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double MusicLoudness = 0.125; ///< root mean square: -18 dBFS

// Raw floats without a header, so whoever reads the file must be told the rate and channels.
void writeSamples(const fs::path& file, const Samples& samples) {
    writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

// Bytes beyond the last whole float are dropped.
Samples readSamples(const fs::path& file) {
    const std::string bytes = readFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Each call has its own Desk, so the fixed file names cannot clash between threads.
std::string toMp3(const Samples& samples, int channels, const std::string& soxEffects) {
    const Desk desk;
    writeSamples(desk / "sound.f32", samples);
    desk.run(fmt::format("sox -R -r {} -c {} sound.f32 -b 16 sound.wav {}", SampleRate, channels, soxEffects));
    // 96 kbit/s for mono and 192 for stereo.
    desk.run(fmt::format("lame --quiet -b {} --resample 44.1 sound.wav sound.mp3", 96 * channels));
    return readFile(desk / "sound.mp3");
}

std::string effectMp3(const std::string& recipe) {
    const Effect effect = synthesize(recipe);
    // Silence goes in before the reverb to give its tail room: a reverb of 30 adds half a second.
    // The fade then ends the tail softly.
    const std::string room =
        effect.reverb > 0 ? fmt::format("pad 0 {} reverb {} 50 100 0 fade h 0 0 0.1", effect.reverb / 60, effect.reverb)
                          : "";
    // The gain comes last, since the filter and the reverb both change the peak it sets.
    return toMp3(effect.samples, 1, fmt::format("highpass 25 {} gain -n {}", room, effect.peak));
}

// Reads at the first place the label occurs, and stops where the number does.
double numberAfter(const std::string& score, std::string_view label) {
    const std::size_t place = score.find(label);
    if (place == std::string::npos)
        throw Error("the score needs a line '{}...'", label);
    return std::stod(score.substr(place + label.size()));
}

/// Stereo, with the ring of the last notes.
Samples perform(const std::string& score) {
    const Desk desk;
    writeFile(desk / "score.abc", score);
    // Warnings stop the bake too. The text must be searched, as desk.run only throws on a failing
    // exit status.
    if (const std::string said = desk.run("abc2midi score.abc -o score.mid");
        contains(said, "Error") || contains(said, "Warning"))
        throw Error("{}", said);
    desk.run(fmt::format(
        "fluidsynth -niq -g 0.3 -r {} -o synth.dynamic-sample-loading=1 -T raw -O float -F score.f32 {} score.mid",
        SampleRate, SoundFont));
    return readSamples(desk / "score.f32");
}

/// What rings on after the end is laid over the start, as it is heard when the piece repeats.
Samples looped(const Samples& performance, double seconds) {
    // Frames are rounded before doubling, so the length is even and wrapping keeps left and right
    // apart. Two seconds make 176400 samples, and sample 176401 is added to number 1. The length
    // must not be zero.
    Samples loop(2 * static_cast<std::size_t>(std::lround(seconds * SampleRate)));
    for (std::size_t i = 0; i < performance.size(); ++i)
        loop[i % loop.size()] += performance[i];
    return loop;
}

/// Makes all pieces equally loud, and rounds off the few peaks that would then go above -3 dBFS.
void level(Samples& samples) {
    constexpr double Knee = 0.45;
    constexpr double Room = 0.25;
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    // Has to precede the division below; an empty piece ends here as well.
    if (energy == 0)
        throw Error("the piece is silent");
    const double gain = MusicLoudness / std::sqrt(energy / static_cast<double>(samples.size()));
    for (float& sample : samples) {
        // Up to the knee nothing changes. Above it the curve starts with the same slope and nears
        // 0.45 + 0.25 = 0.7: a size of 0.7 becomes about 0.64.
        const double size = std::abs(sample * gain);
        sample = static_cast<float>(
            std::copysign(size <= Knee ? size : Knee + Room * std::tanh((size - Knee) / Room), sample));
    }
}

std::string musicMp3(const std::string& score) {
    // 32 beats at 120 a minute last 16 seconds. Levelling follows the folding, which itself
    // changes the loudness.
    const double seconds = numberAfter(score, "% beats:") * 60 / numberAfter(score, "Q:1/4=");
    Samples loop = looped(perform(score), seconds);
    level(loop);
    return toMp3(loop, 2, "");
}

} // namespace

void addSoundJobs(const Workshop& workshop, Jobs& jobs) {
    auto add = [&](const char* folder, const char* ending, std::string (*render)(const std::string&)) {
        for (const fs::path& file : filesIn(workshop.content / folder, ending)) {
            auto make = [&workshop, file, render] {
                const std::string source = readFile(file);
                const std::string mp3 =
                    workshop.cache.bytes(fmt::format("sound {} {}", Revision, source), [&] { return render(source); });
                // Music and effects share this folder and only the stem is kept, so no two sources
                // may have the same stem.
                return Outputs{{fmt::format("sound/{}.mp3", file.stem().string()), mp3}};
            };
            jobs.push_back({file, {file}, make});
        }
    };
    add("music", ".abc", musicMp3);
    add("effects", ".txt", effectMp3);
}

} // namespace bake
