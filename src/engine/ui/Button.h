// A touchable picture with a title.
#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace engine {

/// A pressed or disabled picture that is left out is the normal one. The button does not scale or sound by itself.
class Button : public ImageView {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    /// Replaces all three pictures.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setTitle(std::string_view text) { getTitleLabel()->setText(text); }
    /// A child made on first use: centred, in a box a little smaller than the button.
    Label* getTitleLabel();

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void onResize() override;

private:
    const SpriteFrame* pressedFrame_ = nullptr;
    const SpriteFrame* disabledFrame_ = nullptr;
    Ptr<Label> title_;
};

} // namespace engine
