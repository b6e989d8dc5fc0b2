/*
 * Shows a framed text for three seconds and fades it over one more.
 */
#include "game/meta/TipLayer.h"

namespace belmivo {

void TipLayer::init() {
    auto* frame = add<Sprite>({.at = visibleSize().center()}, "equipment_layer/tip_frame.png");
    label = frame->add<Label>({.at = frame->getContentSize().center()}, "", "bmfont/sdk_fnt.ttf", 28);
    label->setContentSize({680, 90});
    // Carries the frame's fade over to the label inside it.
    frame->setCascadeOpacity(true);
    frame->run(wait(3), fadeOut(1), removeSelf());
}

void showTip(Node* parent, std::string_view text, int z) {
    // The shared tag finds an earlier tip, so two never overlap on one parent.
    parent->removeChildByTag(TipLayer::Tag);
    parent->add<TipLayer>({.z = z, .tag = TipLayer::Tag})->setTipString(text);
}

} // namespace belmivo
