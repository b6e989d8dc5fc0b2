// A widget that shows a picture, stretched to its size.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// It has its picture's size until it is given one.
class ImageView : public Widget {
public:
    /// `slice` is the width and the height of the borders that do not stretch.
    explicit ImageView(std::string_view picture = {}, Vec2 slice = {});

    /// A frame of an added sheet, or else a picture file.
    void setPicture(std::string_view picture);
    const SpriteFrame* getFrame() const { return frame_; }
    void setSlice(Vec2 slice) { slice_ = slice; }
    void setContentSize(Size size) override;

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    /// Draws only this share of the width, from the left.
    void drawStretched(Canvas& canvas, const SpriteFrame* frame, const Transform& world, float opacity,
                       float share = 1) const;
    virtual void onResize() {}

private:
    const SpriteFrame* frame_ = nullptr;
    Vec2 slice_;
    bool sized_ = false;
};

} // namespace engine
