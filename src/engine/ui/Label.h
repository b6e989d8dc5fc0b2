// A node that shows UTF-8 text in a TrueType font.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Font;

inline constexpr std::string_view DefaultFont = "bmfont/game_2.ttf";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Anchored at its centre. Without a box, its content size is that of its text.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, std::string_view font = DefaultFont, float fontSize = 24);

    /// Setting the same text again costs nothing.
    void setText(std::string_view text);
    const std::string& getText() const { return text_; }
    void setFont(std::string_view file);
    void setFontSize(float size);
    /// The node's own colour tints both the letters and their outline.
    void setTextColor(Color color) { textColor_ = color; }
    void setOutline(Color color, float width);
    void setAlignment(Align across, VerticalAlign down = VerticalAlign::Center);
    /// Gives the text a box, in which it wraps and shrinks to fit. A side of 0 follows the text.
    void setContentSize(Size box) override;
    /// The font size after shrinking.
    float getFittedFontSize() const { return fittedSize_; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    void arrange();

    std::string text_;
    Font* font_;
    float fontSize_ = 0;
    float fittedSize_ = 0;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Align across_ = Align::Center;
    VerticalAlign down_ = VerticalAlign::Center;
    Size box_;
    std::vector<Letter> letters_;
};

} // namespace engine
