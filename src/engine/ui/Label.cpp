/*
 * Breaks text into lines, shrinks it until it fits its box, and stores a pen position for each
 * letter. Setters that affect the layout run all of this again at once, while the text colour is
 * only looked up when drawing. Line widths are shares of the font size, so one measure serves
 * every size that is tried. Glyph pictures are requested during drawing, at the fitted size.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// Shrinking stops here, even if the text still sticks out of its box.
constexpr float SmallestFontSize = 6;

/// Widths here are shares of the font size.
struct Line {
    // A view into the decoded text, which must outlive the line.
    std::u32string_view text;
    float width = 0;
};

float widthOf(Font& font, std::u32string_view text) {
    float width = 0;
    for (const char32_t code : text)
        width += font.getAdvance(code);
    return width;
}

/// Breaks at line feeds, and at spaces where a line would grow too wide. A word is never broken.
std::vector<Line> breakLines(Font& font, std::u32string_view text, float maxWidth) {
    // There is one line from the start, so an empty text still has the height of a line. With
    // letters and spaces 1 wide and a limit of 5, "aa bb cc" becomes "aa bb" and "cc".
    std::vector<Line> lines(1);
    for (std::size_t lineStart = 0, wordStart = 0; wordStart <= text.size();) {
        const std::size_t wordEnd = std::min(text.find_first_of(U" \n", wordStart), text.size());
        const float word = widthOf(font, text.substr(wordStart, wordEnd - wordStart));
        float width = wordStart == lineStart ? word : lines.back().width + font.getAdvance(U' ') + word;
        // A word that is too wide stays if it is the first on its line. An empty word, as between
        // two spaces, starts no new line.
        if (width > maxWidth && wordStart > lineStart && word > 0) {
            lines.emplace_back();
            lineStart = wordStart;
            width = word;
        }
        lines.back() = {text.substr(lineStart, wordEnd - lineStart), width};
        wordStart = wordEnd + 1;
        if (wordEnd < text.size() && text[wordEnd] == U'\n') {
            lines.emplace_back();
            lineStart = wordStart;
        }
    }
    return lines;
}

float widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// How much of the spare room comes before the text: none, half or all.
float spareBefore(auto alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

Color multiplied(Color a, Color b) {
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

} // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize) : text_(text), font_(&Font::named(font)) {
    setAnchor({0.5f, 0.5f});
    // Also makes the first layout, so the font must be set by now.
    setFontSize(fontSize);
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    arrange();
}

void Label::setFont(std::string_view file) {
    font_ = &Font::named(file);
    arrange();
}

void Label::setFontSize(float size) {
    // Line widths are divided by the size, so it must stay above zero.
    fontSize_ = std::max(size, 1.0f);
    arrange();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.0f);
    arrange();
}

void Label::setAlignment(Align across, VerticalAlign down) {
    across_ = across;
    down_ = down;
    arrange();
}

void Label::setContentSize(Size box) {
    box_ = box;
    arrange();
}

void Label::arrange() {
    const std::u32string text = decodeUtf8(text_);
    const float margins = 2 * outlineWidth_;
    // A side without a box has endless room, so it causes neither wrapping nor shrinking.
    const Size room{box_.width > 0 ? box_.width - margins : INFINITY, box_.height > 0 ? box_.height : INFINITY};

    std::vector<Line> lines;
    // Lines are broken afresh at each size, since smaller letters may need fewer lines. Two lines
    // with a line height of 1.2 need 2.2 sizes: in a height of 50, size 24 takes 52.8 and 23 takes
    // 50.6, so 22 is chosen.
    for (fittedSize_ = fontSize_;; --fittedSize_) {
        lines = breakLines(*font_, text, room.width / fittedSize_);
        // The blank above the first line and below the last may stick out of the box.
        const float inked = 1 + font_->getLineHeight() * static_cast<float>(lines.size() - 1);
        const bool fits = widest(lines) * fittedSize_ <= room.width && inked * fittedSize_ <= room.height;
        if (fits || fittedSize_ <= SmallestFontSize)
            break;
    }

    const float lineHeight = font_->getLineHeight() * fittedSize_;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    const Size size{box_.width > 0 ? box_.width : widest(lines) * fittedSize_ + margins,
                    box_.height > 0 ? box_.height : textHeight};
    // The label's own override would store this as the box and arrange again without end.
    Node::setContentSize(size);

    letters_.clear();
    // The pen is on the baseline and y grows upwards. With a height of 100, a centred text of 60
    // and an ascent of 16, the first baseline is at 100 - 20 - 16 = 64.
    Vec2 pen{0, size.height - (size.height - textHeight) * spareBefore(down_) - font_->getAscent() * fittedSize_};
    for (const Line& line : lines) {
        pen.x = outlineWidth_ + (size.width - margins - line.width * fittedSize_) * spareBefore(across_);
        for (const char32_t code : line.text) {
            letters_.push_back({code, pen});
            pen.x += font_->getAdvance(code) * fittedSize_;
        }
        pen.y -= lineHeight;
    }
}

void Label::draw(Canvas& canvas, const Transform& world, float opacity) {
    const auto drawLetters = [&](Color color, float outline) {
        const Brush brush{.color = multiplied(color, getColor()), .opacity = opacity};
        for (const Letter& letter : letters_)
            if (const SpriteFrame& glyph = font_->getGlyph(letter.code, fittedSize_, outline); glyph.texture)
                canvas.draw(*glyph.texture, glyph.uv, glyph.box.movedBy(letter.pen), world, brush);
    };
    // All outlines are drawn before any letter, so none covers the letter next to it.
    if (outlineWidth_ > 0)
        drawLetters(outlineColor_, outlineWidth_);
    drawLetters(textColor_, 0);
}

} // namespace engine
