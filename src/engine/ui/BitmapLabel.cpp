/*
 * Turns a text into a row of glyph pictures when the text is set, and only paints that row when
 * drawn. The font comes through the asset cache, read from a JSON description into a table from
 * character to picture and advance. Each letter holds a pointer into that table, so the font has
 * to outlive the label and its table must keep its entries.
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/graphics/Canvas.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        SpriteFrame picture;
        float advance = 0;
    };

    explicit BitmapFont(std::string_view name) {
        if (!assetExists(name)) {
            logMissing("font", name);
            return;
        }
        const JsonFile file(name);
        const Json root = file.root();
        root.allowOnly({"texture", "height", "glyphs"});
        height = root["height"].number();
        const Texture* texture = loadTexture(besideAsset(name, root["texture"].text()));
        for (const auto& [letter, glyph] : root["glyphs"].members()) {
            glyph.allowOnly({"rect", "advance"});
            const std::u32string code = decodeUtf8(letter);
            // The key is counted after decoding, so a letter of several UTF-8 bytes is still one
            // character.
            if (code.size() != 1)
                glyph.fail("a glyph is named by one character");
            if (texture)
                glyphs[code[0]] = {SpriteFrame::cut(*texture, glyph["rect"].rect()), glyph["advance"].number()};
        }
    }

    float height = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

BitmapLabel::BitmapLabel(std::string_view text, std::string_view font) : font_(cachedAsset<BitmapFont>(font)) {
    setAnchor({0.5f, 0.5f});
    setText(text);
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    letters_.clear();
    float pen = 0;
    for (const char32_t code : decodeUtf8(text_)) {
        const auto found = font_.glyphs.find(code);
        if (found == font_.glyphs.end())
            continue;
        const auto& [picture, advance] = found->second;
        // The picture is centred in its advance. With the pen at 40, an advance of 20 and a
        // picture 16 wide, it lands at 42 and the next pen is 60.
        letters_.push_back({&picture, pen + (advance - picture.size.width) / 2});
        pen += advance;
    }
    setContentSize({pen, font_.height});
}

void BitmapLabel::draw(Canvas& canvas, const Transform& world, float opacity) {
    for (const Letter& letter : letters_)
        canvas.draw(*letter.picture, world * Transform::from({letter.x, 0}), {.color = getColor(), .opacity = opacity});
}

} // namespace engine
