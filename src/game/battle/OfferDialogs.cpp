/*
 * Offers a purchase for diamonds and acts on the answer. The shared part fills in the layout,
 * connects its two buttons and takes the payment. The dialogs add their price and what follows: a
 * revived hero or the defeat screen for one, one more skill for the other.
 */
#include "game/battle/OfferDialogs.h"

#include "engine/ui/ui.h"
#include "game/battle/BattleRules.h"
#include "game/battle/GameOverLayer.h"
#include "game/foundation/foundation.h"

namespace belmivo {
namespace {

constexpr int PriceTag = 102;
constexpr int FighterTag = 103;
constexpr int ReviveTitleTag = 104;
// The same number as FighterTag, but looked up in another layout.
constexpr int SkillTitleTag = 103;

} // namespace

void OfferDialog::showOffer(std::string_view layout, int titleTag, const std::string& titleKey, int price) {
    root = add<Layout>({}, layout);
    root->child<Label>(titleTag)->setText(localized(UiTextDictionary, titleKey));
    root->child<Label>(PriceTag)->setText(numbered("-%d", price));
    onRelease(root->child<Button>(CancelTag), [this] {
        playClick();
        clickCancelBtn();
    });
    onRelease(root->child<Button>(ConfirmTag), [this] {
        playClick();
        clickConfirmBtn();
    });
}

// Takes the price, raises the count and saves all in one step. A balance equal to the price is
// enough; a smaller one changes nothing and returns false, and the dialog stays open.
bool OfferDialog::buy(int price, int& count) {
    if (userData().diamonds < price)
        return false;
    userData().diamonds -= price;
    ++count;
    userDataManager().saveUserData();
    return true;
}

void RelifeLayer::init() {
    GameUIHelp::addMask(this);
    // Kept from here on, so that the price shown is also the price charged.
    relifeCost = revivePrice(g_GameInfo.revivesUsed);
    showOffer("relife_node.csb", ReviveTitleTag, "revive_title", relifeCost);
    root->setPosition(visibleSize().center());
    root->child<Sprite>(FighterTag)
        ->setPicture(numbered("flame/plane_%d.png", equipmentModel(userData().curArmouredId)));
}

void RelifeLayer::clickConfirmBtn() {
    if (!buy(relifeCost, userData().revivesBought))
        return;
    removeFromParent();
    post(event::HeroRelife);
    // Raises the count that the next offer's price is worked out from.
    ++g_GameInfo.revivesUsed;
}

void RelifeLayer::clickCancelBtn() {
    removeFromParent();
    // This event also removes the tutorial overlay, which would otherwise lie over the defeat
    // screen.
    post(event::ForbiddenSkillBtn);
    runningScene()->add<GameOverLayer>();
}

void BuySkillLayer::init() {
    createMaskLayer();
    showOffer("buy_skill.csb", SkillTitleTag, "buy_skill_title", SkillPrice);
}

void BuySkillLayer::clickConfirmBtn() {
    if (!buy(SkillPrice, userData().skillNum))
        return;
    removeFromParent();
    post(event::UpdateSkillNum);
}

} // namespace belmivo
