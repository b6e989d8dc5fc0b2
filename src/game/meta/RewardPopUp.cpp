/*
 * Fills the one layout that the reward pop-ups share, and leaves to the derived class what OK does
 * beyond the press.
 */
#include "game/meta/RewardPopUp.h"

#include "game/foundation/foundation.h"

namespace belmivo {

void RewardPopUp::present(float height, std::string_view icon, std::string_view text) {
    unfoldPopUp("reward_node.csb", height);
    setText(TitleTag, localized(UiTextDictionary, "boss_pre_text_2"));
    root->child<Sprite>(IconTag)->setPicture(icon);
    setText(TextTag, text);
    onButton(OkTag, [this] { clickOkBtn(); });
}

} // namespace belmivo
