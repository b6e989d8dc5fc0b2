/*
 * Picks the icon and the "x" count for something already paid, and leaves the layout to
 * RewardPopUp::present.
 */
#include "game/meta/ItemBox.h"

#include "game/foundation/foundation.h"

namespace belmivo {

void ItemBox::init(int id, int count) {
    // Ids up to DefaultArmouredId are looked up as a Kind, larger ones as equipment.
    present(0.578f, id <= DefaultArmouredId ? getItemIconName(id) : getEqumentIconName(id), numbered("x%d", count));
}

std::string ItemBox::getItemIconName(int kind) {
    if (kind == Diamonds)
        return "icon/diamond.png";
    return kind == StarCoins || kind == Bombs ? numbered("icon/lottery_icon_%d.png", kind) : "";
}

void ItemBox::clickOkBtn() {
    playEffect("sound/get_reward.mp3");
    removeFromParent();
}

} // namespace belmivo
