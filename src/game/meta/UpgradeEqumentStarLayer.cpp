/*
 * Shows a piece as it is and as it would be with one more star, and sells that star on OK. init
 * stores the id first, because the price, both pictures and the payment are worked out from it.
 */
#include "game/meta/UpgradeEqumentStarLayer.h"

#include "game/foundation/foundation.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/TipLayer.h"

namespace belmivo {

void UpgradeEqumentStarLayer::init(int id) {
    equipmentId = id;
    unfoldPopUp("upgrade_equment_star_node.csb");
    initUI();
    initIcon();
}

void UpgradeEqumentStarLayer::initUI() {
    // Has to come before the label below, which shows the price it sets.
    initPrice();
    root->child(OkTag)->child<Label>(PriceTag)->setText(numbered("-%d", price));
    setText(BalanceTag, numbered("%d", userData().starCoins));
    setText(ExplanationTag, localized(TestDictionary, "evo_equ_tip"));
    onButton(OkTag, [this] { clickOkBtn(); });
    onButton(CloseTag, [this] { clickCloseBtn(); });
}

void UpgradeEqumentStarLayer::initPrice() {
    price = nextStarPrice(equipmentId);
}

void UpgradeEqumentStarLayer::initIcon() {
    const int stars = userDataManager().getEqumentReallyStar(equipmentId);
    showPiece(FrameBeforeTag, IconBeforeTag, FirstStarBeforeTag, stars);
    showPiece(FrameAfterTag, IconAfterTag, FirstStarAfterTag, stars + 1);
}

void UpgradeEqumentStarLayer::showPiece(int frameTag, int iconTag, int firstStarTag, int stars) {
    root->child<Sprite>(iconTag)->setPicture(equipmentIcon(equipmentId));
    root->child<Sprite>(frameTag)->setPicture(equipmentFrame(stars));
    // The stars of a row have consecutive tags. A piece with 2 stars fills tags 107 and 108
    // before, and 110 to 112 after.
    for (int star = 0; star < stars; ++star)
        root->child<Sprite>(firstStarTag + star)->setPicture("prepare_layer/star_2.png");
}

void UpgradeEqumentStarLayer::checkGuide() {
    constexpr int FirstStarCode = 16;
    // The member equipmentId hides the function of the same name, hence the qualifier.
    if (userDataManager().getEqumentReallyStar(belmivo::equipmentId(ArmouredKind, 1)) == 0)
        post(event::UpdateGuide, FirstStarCode);
}

void UpgradeEqumentStarLayer::clickOkBtn() {
    if (userData().starCoins < price) {
        playClick();
        showTip(this, localized(TestDictionary, "tip_str[5]"));
        return;
    }
    playEffect("sound/upgrade_star.mp3");
    // Taken before the upgrade, whose save would otherwise miss the payment.
    userData().starCoins -= price;
    userDataManager().upgradeEqumentStar(equipmentId); // saves the price and the star together
    post(event::EvolveEqument, equipmentId);
    post(event::UpdateStarCoin);
    post(event::CheckAchievement);
    removeFromParent();
}

} // namespace belmivo
