/*
 * Sums octaves of gradient noise for each pixel and packs the four sums into a premultiplied
 * colour. Every octave is a Lattice with twice the cells of the one before and half its strength.
 * A lattice wraps its corners round at the tile's edge, and since cell counts are whole numbers,
 * so does the sum.
 */
#include "image/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// Alpha, red, green and blue.
using Channels = std::array<float, 4>;

/// The slope of each channel at the corners of the cells of one octave.
class Lattice {
public:
    // Spreads 256 unit vectors evenly round the circle, one for each value of a byte. Columns and
    // rows must be at least 1, as corners are taken modulo them.
    Lattice(int columns, int rows, uint32_t seed) : columns(columns), rows(rows), seed(seed) {
        for (size_t index = 0; index < directions.size(); ++index) {
            const float angle = 2 * std::numbers::pi_v<float> * float(index) / float(directions.size());
            directions[index] = {std::cos(angle), std::sin(angle)};
        }
    }

    /// `across` and `down` are shares of the tile.
    Channels at(float across, float down) const {
        const float x = across * float(columns), y = down * float(rows);
        // Cutting off the fraction finds the cell only because the shares are not negative.
        const int column = int(x), row = int(y);
        Channels values{};
        for (const int cornerRow : {row, row + 1})
            for (const int cornerColumn : {column, column + 1}) {
                const float dx = x - float(cornerColumn), dy = y - float(cornerRow);
                const float weight = falloff(dx) * falloff(dy);
                // Corners beyond the last cell take the slopes of the first, which makes the tile
                // seamless.
                uint32_t choice = scramble(cornerColumn % columns, cornerRow % rows);
                for (float& value : values) {
                    // Each channel uses up one byte of the 32 bits, so the four channels get
                    // slopes of their own from one hash.
                    const auto [slopeX, slopeY] = directions[uint8_t(choice)];
                    value += weight * (slopeX * dx + slopeY * dy);
                    choice >>= 8;
                }
            }
        return values;
    }

private:
    // A smooth weight that is 1 at the corner, 0.5 halfway and 0 at the next corner, so
    // neighbouring cells meet without a crease.
    static float falloff(float offset) { return 1 - offset * offset * (3 - 2 * std::abs(offset)); }

    // Unsigned arithmetic wraps on overflow, which the mixing relies on. Equal inputs give equal
    // bits, so the same noise comes out each time.
    uint32_t scramble(uint32_t column, uint32_t row) const {
        uint32_t bits = column * 0x9e3779b1 + row * 0x85ebca77 + (seed + 1) * 0xc2b2ae3d;
        bits = (bits ^ (bits >> 16)) * 0x7feb352d;
        bits = (bits ^ (bits >> 15)) * 0x846ca68b;
        return bits ^ (bits >> 16);
    }

    int columns, rows;
    uint32_t seed;
    std::array<std::pair<float, float>, 256> directions;
};

float toSrgb(float light) {
    return light <= 0.0031308f ? 12.92f * light : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
}

// Colours are multiplied by the rounded alpha, so none can exceed it. Plain sums of 0 become a
// half each: alpha 128 and colours 64, or 0x80404040.
uint32_t toPixel(Channels sums, const Noise& noise) {
    for (float& sum : sums)
        sum = std::clamp(noise.turbulent ? sum : (sum + 1) / 2, 0.0f, 1.0f);
    const float alpha = std::round(sums[0] * 255);
    auto pixel = uint32_t(alpha);
    for (const float colour : {sums[1], sums[2], sums[3]})
        pixel = pixel << 8 | uint32_t(std::lround((noise.linear ? toSrgb(colour) : colour) * alpha));
    return pixel;
}

} // namespace

Image tilingNoise(const Noise& noise, int width, int height) {
    // The ninth octave has a strength of 1/256, about one step of a channel; further ones would
    // hardly show.
    constexpr int VisibleOctaves = 9;
    std::vector<Lattice> octaves;
    // Multiplying the seed keeps octaves apart: seed 2 uses 18 to 26, and seed 3 starts at 27.
    for (int octave = 0; octave < std::min(noise.octaves, VisibleOctaves); ++octave)
        octaves.emplace_back(noise.columns << octave, noise.rows << octave, noise.seed * VisibleOctaves + octave);

    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Channels sums{};
            float strength = 1;
            for (const Lattice& octave : octaves) {
                // Samples lie at pixel centres, so the shares stay between 0 and 1.
                const Channels values = octave.at((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
                for (size_t channel = 0; channel < sums.size(); ++channel)
                    sums[channel] += strength * (noise.turbulent ? std::abs(values[channel]) : values[channel]);
                strength /= 2;
            }
            image.at(x, y) = toPixel(sums, noise);
        }
    return image;
}

} // namespace bake
