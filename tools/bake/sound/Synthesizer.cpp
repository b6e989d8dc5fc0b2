/*
 * Turns the lines of a recipe into one mono mix. A line sets the peak, sets the reverb, or names a
 * wave with pitches and options; each pitch becomes a Layer, which mixIn shapes with an envelope
 * and adds to the mix sample by sample from an Oscillator. At the end the mix is scaled to a fixed
 * peak, while the wanted peak and reverb are only passed on. Noise is seeded from the layer, so a
 * recipe gives the same samples each time.
 */
#include "sound/Synthesizer.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// One sounding of a wave. Times are in seconds.
struct Layer {
    std::string wave;
    double from = 0; ///< Hz
    double to = 0;
    double at = 0;
    double length = 0.2;
    double gain = 1;
    double attack = 0.003;
    double decay = 2; ///< the power of the fall; 0 holds the level
    // Swings of the pitch per second, each up to 6 percent either way.
    double vibrato = 0;
    // Pulses of the loudness per second; 0 leaves it steady at full.
    double tremolo = 0;
    // Seconds between the starts of a line's pitches; 0 sounds them together.
    double step = 0;
};

const std::map<std::string, double Layer::*> Options = {
    {"at", &Layer::at},       {"length", &Layer::length},   {"gain", &Layer::gain},       {"attack", &Layer::attack},
    {"decay", &Layer::decay}, {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"step", &Layer::step},
};

/// A number of Hz, or a note such as "C#5".
double frequencyOf(const std::string& text) {
    // The place of the letter in this string is its semitone above C: E is 4, F is 5, B is 11.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.at(0));
    if (letter == std::string_view::npos)
        return std::stod(text);
    const bool sharp = text.at(1) == '#';
    // "C#5" is 0 + 1 + 60 = 61, four semitones above A4 at 57, hence about 554 Hz.
    const int semitones = static_cast<int>(letter) + sharp + 12 * std::stoi(text.substr(1 + sharp));
    return 440 * std::exp2((semitones - 57) / 12.0);
}

class Oscillator {
public:
    Oscillator(const std::string& wave, unsigned seed) : wave(wave), random(seed) {}

    /// `level` is the envelope: a bell loses its overtones as it fades.
    double next(double hertz, double level) {
        // Counts turns. Adding them up, rather than multiplying time by pitch, keeps the wave
        // unbroken while the pitch slides.
        phase += hertz / SampleRate;
        if (wave == "sine")
            return std::sin(Turn * phase);
        if (wave == "bell")
            return std::sin(Turn * phase + 1.4 * level * std::sin(Turn * phase * 3));
        if (wave == "saw" || wave == "square")
            return partials(hertz, wave == "saw" ? 1 : 2);
        if (wave != "rumble" && wave != "hiss")
            throw Error("there is no wave '{}'", wave);

        // White noise through a state-variable filter, made about as loud at any frequency.
        const double tuning = 2 * std::sin(std::numbers::pi * std::min(hertz, 7000.0) / SampleRate);
        // `low` is updated first and `band` then uses the new value. The cap of 7000 Hz holds
        // `tuning` below 1, where this filter is stable.
        low += tuning * band;
        band += tuning * (std::uniform_real_distribution(-1.0, 1.0)(random) - low - 0.8 * band);
        return (wave == "rumble" ? low : band) / std::sqrt(tuning);
    }

private:
    /// Only the overtones below 9 kHz, which neither alias nor pierce.
    double partials(double hertz, int stride) const {
        double sum = 0;
        // A saw takes every overtone and a square the odd ones. At 1000 Hz that is 1 to 8 for the
        // saw and 1, 3, 5, 7 for the square. From 9000 Hz up nothing is left to sum.
        for (int n = 1; n <= 40 && n * hertz < 9000; n += stride)
            sum += std::sin(Turn * phase * n) / n;
        return 0.6 * sum;
    }

    std::string wave;
    std::minstd_rand random;
    double phase = 0;
    double low = 0;
    double band = 0;
};

void mixIn(Samples& mix, const Layer& layer) {
    constexpr double Release = 0.01;
    const auto first = static_cast<std::size_t>(layer.at * SampleRate);
    const auto count = static_cast<std::size_t>(layer.length * SampleRate);
    Oscillator oscillator(layer.wave, static_cast<unsigned>(first + count) + static_cast<unsigned>(layer.from));
    // Only ever grows the mix; new samples are zero, so layers may come in any order.
    mix.resize(std::max(mix.size(), first + count));
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // The level rises evenly during the attack, then falls as a power of the share of time
        // left, starting from exactly 1. With a decay of 2 it is a quarter when half that time is
        // left. The release forces the last 10 ms down to zero, so that even a held level ends
        // without a click.
        const double left = layer.length - time;
        const double level =
            std::min(1.0, left / Release) *
            (time < layer.attack ? time / layer.attack : std::pow(left / (layer.length - layer.attack), layer.decay));
        // The sweep covers equal intervals in equal times: from 200 to 800 Hz it passes 400
        // halfway. Neither pitch may be zero.
        const double hertz = layer.from * std::pow(layer.to / layer.from, time / layer.length) *
                             (1 + 0.06 * std::sin(Turn * layer.vibrato * time));
        const double pulse = 0.6 + 0.4 * std::cos(Turn * layer.tremolo * time);
        mix[first + i] += static_cast<float>(oscillator.next(hertz, level) * level * pulse * layer.gain);
    }
}

/// The words are a wave, its pitches and its options.
void mixIn(Samples& mix, const std::vector<std::string>& words) {
    Layer layer{.wave = words[0]};
    // Options are read before any pitch is mixed, as they hold for all pitches of the line. The
    // caller has made sure of two words.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto [name, value] = splitPair(words[i], "=");
        if (!Options.contains(name))
            throw Error("there is no option '{}'", name);
        layer.*Options.at(name) = std::stod(value);
    }
    for (const std::string& pitch : split(words[1], ',')) {
        // Without a '>' the first and last part are the same, which gives a steady pitch.
        const auto sweep = split(pitch, '>');
        layer.from = frequencyOf(sweep.at(0));
        layer.to = frequencyOf(sweep.back());
        mixIn(mix, layer);
        layer.at += layer.step;
    }
}

} // namespace

Effect synthesize(const std::string& recipe) {
    Effect effect;
    for (const Line& line : meaningfulLines(recipe)) {
        within(fmt::format("line {}", line.number), [&] {
            const auto words = split(line.text, ' ');
            if (words.size() < 2)
                throw Error("'{}' needs a value", words.at(0));
            if (words[0] == "peak")
                effect.peak = std::stod(words[1]);
            else if (words[0] == "reverb")
                effect.reverb = std::stod(words[1]);
            else
                mixIn(effect.samples, words);
        });
    }

    // Layers may add up to more than 1, so the scale comes from the finished mix. A silent one is
    // refused before the division. 0.3 is only a working level, as effectMp3 sets the final peak.
    float loudest = 0;
    for (const float sample : effect.samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw Error("the effect is silent");
    for (float& sample : effect.samples)
        sample *= 0.3f / loudest;
    return effect;
}

} // namespace bake
