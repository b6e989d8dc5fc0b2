#include "game/meta/RewardPopUp.h"

#include "engine/ui/ui.h"
#include "game/foundation/foundation.h"

namespace belmivo {

std::string RewardPopUp::getEqumentIconName(int id) {
    constexpr std::array patterns{"icon/armoured_%d.png", "icon/wingman_%d.png", "icon/missile_%d.png",
                                  "icon/shield_%d.png"};
    const int kind = equipmentKind(id);
    return kind >= ArmouredKind && kind <= ShieldKind ? numbered(patterns[kind - 1], equipmentModel(id)) : "";
}

void RewardPopUp::present(float height, std::string_view icon, std::string_view text) {
    GameUIHelp::addMask(this);
    root = add<Layout>({.at = visibleSize().at(0.5f, height)}, "reward_node.csb");
    root->child<Label>(TitleTag)->setText(localized(UiTextDictionary, "boss_pre_text_2"));
    unfold(root);
    root->child<Sprite>(IconTag)->setPicture(icon);
    root->child<Label>(TextTag)->setText(text);
    onRelease(root->child<Button>(OkTag), [this] { clickOkBtn(); });
}

void RewardPopUp::addDesignVeil(std::uint8_t alpha) {
    GameUIHelp::addMask(this, alpha)->setContentSize({DesignWidth, DesignHeight});
}

} // namespace belmivo
