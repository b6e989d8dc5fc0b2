// A TrueType font: its measures, and its glyphs, which are rendered once into textures that all fonts share.
#pragma once

#include "engine/graphics/Pictures.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Measures are shares of the font size.
class Font {
public:
    /// Lasts for the launch. A font that is missing or damaged is logged, and has no glyphs.
    static Font& named(std::string_view file);

    explicit Font(std::string_view file);

    float getAscent() const { return ascent_; }
    float getLineHeight() const { return lineHeight_; }
    float getAdvance(char32_t code);

    /// The white picture of a letter, widened by `outline` units, with its box measured from the pen in units.
    /// Its texture is null when it shows nothing.
    const SpriteFrame& getGlyph(char32_t code, float size, float outline);

private:
    SpriteFrame render(char32_t code, float size, float outline);

    std::string file_;
    std::string bytes_; ///< the face reads from these
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    float ascent_ = 1;
    float lineHeight_ = 1;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<float, float, char32_t>, SpriteFrame> glyphs_; ///< by size, outline and code
};

} // namespace engine
