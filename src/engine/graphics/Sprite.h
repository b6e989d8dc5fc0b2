// A node that shows one picture.
#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre. Its content size is the untrimmed size of its picture.
class Sprite : public Node {
public:
    Sprite();
    /// A frame of an added sheet, or else a picture file.
    explicit Sprite(std::string_view picture);
    explicit Sprite(const SpriteFrame* frame);

    void setPicture(std::string_view picture) { setFrame(findPicture(picture)); }
    /// Null shows nothing.
    void setFrame(const SpriteFrame* frame);
    const SpriteFrame* getFrame() const { return frame_; }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setAdditive(bool additive) { additive_ = additive; }
    void setProgram(ProgramId program) { program_ = program; }
    ProgramId getProgram() const { return program_; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    const SpriteFrame* frame_ = nullptr;
    ProgramId program_ = StandardProgram;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool additive_ = false;
};

} // namespace engine
