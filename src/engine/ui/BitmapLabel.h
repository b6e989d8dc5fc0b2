// A node that shows one line of text in a font of pictures.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// Anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    /// The font is a `.fnt` file. Throws DataError when it is malformed.
    BitmapLabel(std::string_view text, std::string_view font);

    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    struct Letter {
        const SpriteFrame* picture;
        float x;
    };

    const BitmapFont& font_;
    std::string text_;
    std::vector<Letter> letters_;
};

} // namespace engine
