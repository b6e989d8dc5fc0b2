/*
 * Runs the wheel of prizes, from the fee through the spin to the pop-up with the prize. The prize
 * is drawn, paid and saved at the start of a spin; the moving box then only plays out a result
 * that is already fixed. Two timers drive it in turn, a fast one for whole laps and a slow one up
 * to the drawn slot, sharing step and selectedIndex. The idle flag is down from lottery() to
 * showReward() and blocks the back button, the icons and a second spin. The equipment slots offer
 * pieces not yet owned, or diamonds when there are none left.
 */
#include "game/meta/FortuneWheelLayer.h"

#include "game/foundation/foundation.h"
#include "game/meta/ItemBox.h"

namespace belmivo {

namespace {

constexpr int SparklingFrame = 4;
constexpr int FastLaps = 4;
/// The icon of FallbackDiamonds.
constexpr int FallbackIcon = 12;

std::string itemIcon(int id) {
    return numbered("icon/lottery_icon_%d.png", id);
}

} // namespace

void FortuneWheelLayer::init() {
    createMaskLayer();
    root = add<Layout>({.at = {columnOffset(), 0}}, "fortune_wheel_layer.csb");
    setText(TitleTag, localized(UiTextDictionary, "lottery_title"));
    onButton(BackTag, [this] { clickBackBtn(); });
    onButton(SpinTag, [this] { clickLotteryBtn(); });
    setText(FreeTag, localized(UiTextDictionary, "lottery_text"));
    showFee();

    // The order matters: initData() loads the prizes and finds the icons, resetEqumentInfo()
    // settles what the equipment slots hold, and initIcon() picks the frames by that.
    initData();
    resetEqumentInfo();
    for (int slot = 0; slot < WheelSlotCount; ++slot)
        initIcon(slot);
    selectBox =
        root->add<Sprite>({.at = icons[0]->getPosition(), .visible = false}, "fortune_wheel/lottery_select.png");
    setText(DescriptionTag, "");
    logInfo("XXXXXXXXXX");
}

void FortuneWheelLayer::createMaskLayer() {
    // The mask also serves as the touch area for the icons: clickIcon() finds the slot from the
    // point where the finger lifts.
    GameUIHelp::addMask(this)->listen({.ended = [this](const Touch& touch) { clickIcon(touch); }, .swallows = true});
}

void FortuneWheelLayer::initData() {
    prizes = loadWheelPrizes();
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        descriptions[slot] = localized(TextDictionary, "lottery_des_%d", slot + 1);
        icons[slot] = root->child<Sprite>(FirstIconTag + slot);
    }
}

void FortuneWheelLayer::initIcon(int slot) {
    WheelPrize& prize = prizes[slot];
    Sprite* icon = icons[slot];
    // Equipment slots have their picture from resetEqumentInfo() already. One that fell back to
    // diamonds gets the sparkling frame in place of its table value.
    if (!isEquipmentSlot(slot))
        icon->setPicture(itemIcon(prize.id));
    else if (prize.kind == ItemBox::Diamonds)
        prize.frameLevel = SparklingFrame;
    root->add<Sprite>({.at = icon->getPosition()}, numbered("fortune_wheel/icon_frame_%d.png", prize.frameLevel));
    if (prize.frameLevel == SparklingFrame)
        icon->add<Sprite>({.at = {55, 62}, .scale = 1.2f}, "effect/reward_icon_1.png")->run(forever(getIconEffect()));
}

void FortuneWheelLayer::showFee() {
    const bool free = userDataManager().getIsFreeLottery();
    root->child(PriceTag)->setVisible(!free);
    root->child(FreeTag)->setVisible(free);
}

std::string FortuneWheelLayer::getEqumentName(int id) {
    // Ids below DefaultArmouredId are no equipment here, so the diamonds of a fallback slot get
    // their own icon.
    return id < DefaultArmouredId ? itemIcon(FallbackIcon) : equipmentIcon(id);
}

Action FortuneWheelLayer::getIconEffect() {
    return effectAnimation("effect/reward_icon_%d.png", 1, 10);
}

// Offers the lowest model that is missing: from model 2 on, with 2 and 3 owned, it returns the id
// of model 4. Diamonds stand in when nothing is missing.
int FortuneWheelLayer::firstUnowned(int kind, int firstModel) {
    for (int model = firstModel; model <= ModelsPerKind; ++model)
        if (!userDataManager().hasEqument(equipmentId(kind, model)))
            return equipmentId(kind, model);
    return ItemBox::Diamonds;
}

void FortuneWheelLayer::initEqumentId() {
    prizes[MissileSlot].kind = getMissileId();
    prizes[ShieldSlot].kind = getShieldId();
    prizes[ArmouredSlot].kind = getArmouredId();
    prizes[WingmanSlot].kind = getWingmanId();
}

void FortuneWheelLayer::resetEqumentInfo() {
    initEqumentId();
    for (const int slot : EquipmentSlots) {
        icons[slot]->setPicture(getEqumentName(prizes[slot].kind));
        // The kind now says diamonds, but amount and text still belong to the equipment prize, so
        // both are replaced as well.
        if (prizes[slot].kind == ItemBox::Diamonds) {
            prizes[slot].amount = FallbackDiamonds;
            descriptions[slot] = localized(TextDictionary, "lottery_des_12");
        }
    }
}

void FortuneWheelLayer::setEqumentWeight(int weight) {
    for (const int slot : EquipmentSlots)
        prizes[slot].weight = weight;
}

void FortuneWheelLayer::initEqumentWeight() {
    // A fresh copy of the table supplies the weights alone, so the kinds and amounts set by
    // resetEqumentInfo() stay.
    const WheelPrizes table = loadWheelPrizes();
    for (const int slot : EquipmentSlots)
        prizes[slot].weight = table[slot].weight;
}

void FortuneWheelLayer::clickBackBtn() {
    if (idle)
        closeWithClick();
}

void FortuneWheelLayer::clickLotteryBtn() {
    // A finger that came down during a spin may lift under the pop-up of its prize.
    if (!idle || prizePopUp)
        return;
    playClick();
    auto& manager = userDataManager();
    if (manager.getIsFreeLottery()) {
        const Date today = localDate();
        manager.setFreeLotteryMonth(today.month);
        manager.setFreeLotteryDay(today.day);
        // Must come before showFee(), which reads this flag to choose between the price and the
        // free label.
        manager.setIsFreeLottery(false);
        showFee();
    } else if (manager.getDiamond() < SpinPrice) {
        showDiamondsTip();
        return;
    } else {
        manager.addDiamond(-SpinPrice);
        // Posted before lottery() pays the prize, so the display shows the fee alone. The event
        // for a prize waits until showReward(), which keeps the result hidden during the spin.
        post(event::UpdateDiamond);
    }
    lottery();
    manager.saveUserData(); // the fee and the prize together
}

void FortuneWheelLayer::clickIcon(const Touch& touch) {
    // The box and the description line are in use by a spin, so touches on icons are ignored until
    // it ends.
    if (!idle)
        return;
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        if (icons[slot]->getWorldBox().contains(touch.location)) {
            setText(DescriptionTag, descriptions[slot]);
            highlight(slot);
            return;
        }
    }
}

void FortuneWheelLayer::lottery() {
    idle = false;
    // Both timers count from slot 0, so a new spin must start there, wherever the last one
    // stopped.
    step = laps = 0;
    highlight(step);
    selectedId = getRandomId();
    // The id comes from the same table, so the search finds a slot. An unknown id would give an
    // index one past the end.
    selectedIndex = getItemIndexById(selectedId);
    logInfo("random id = {}", selectedId);
    schedule(&FortuneWheelLayer::moveSelectBox, 0.05f);
    // Paid here and not at the end of the spin, so that the save in clickLotteryBtn() already
    // holds the prize.
    getReward();
    playRotateEffectFast();
    setText(DescriptionTag, "");
}

int FortuneWheelLayer::getRandomId() const {
    return prizeIdOfDraw(prizes, randomInt(0, totalWeight(prizes) - 1));
}

int FortuneWheelLayer::getItemIndexById(int id) const {
    return static_cast<int>(std::ranges::find(prizes, id, &WheelPrize::id) - prizes.begin());
}

// A kind that is none of the three listed is taken as an equipment id, so a new sort of prize
// needs its own branch.
void FortuneWheelLayer::getReward() {
    const WheelPrize& prize = prizes[selectedIndex];
    if (prize.kind == ItemBox::Diamonds)
        userData().diamonds += prize.amount;
    else if (prize.kind == ItemBox::StarCoins)
        userData().starCoins += prize.amount;
    else if (prize.kind == ItemBox::Bombs)
        userData().skillNum += prize.amount;
    else
        userDataManager().addEqument(prize.kind);
}

void FortuneWheelLayer::moveSelectBox() {
    step = (step + 1) % WheelSlotCount;
    // A lap ends when step wraps to 0, and only then is laps counted. On the fourth wrap the slow
    // timer takes over with the box at slot 0.
    if (step == 0 && ++laps == FastLaps) {
        unschedule(&FortuneWheelLayer::moveSelectBox);
        schedule(&FortuneWheelLayer::moveToSelectItem, 0.2f);
        playRotateEffectSlowly();
    }
    highlight(step);
}

void FortuneWheelLayer::moveToSelectItem() {
    // Starts from slot 0 and never wraps, since the target lies within the wheel. For slot 5, five
    // ticks move the box and the sixth ends the spin; for slot 0 the first tick does.
    if (step != selectedIndex) {
        highlight(++step);
        return;
    }
    unschedule(&FortuneWheelLayer::moveToSelectItem);
    playEffect("sound/selected.mp3");
    stopRotateEffect();
    // The short wait leaves the box on the winning slot for a moment before showReward() hides it.
    run(wait(0.1f), [this] { showReward(); });
    setText(DescriptionTag, descriptions[selectedIndex]);
}

void FortuneWheelLayer::showReward() {
    idle = true;
    selectBox->setVisible(false);
    const WheelPrize& prize = prizes[selectedIndex];
    // Created before resetEqumentInfo(), which may put the next piece or diamonds into the slot
    // that prize refers to.
    prizePopUp = add<ItemBox>({}, prize.kind, prize.amount);
    if (prize.kind > DefaultArmouredId)
        resetEqumentInfo();
    if (prize.kind == ItemBox::StarCoins)
        post(event::UpdateStarCoin);
    else if (prize.kind == ItemBox::Diamonds)
        post(event::UpdateDiamond);
}

void FortuneWheelLayer::highlight(int slot) {
    playEffect("sound/select.mp3");
    selectBox->setPosition(icons[slot]->getPosition());
    selectBox->setVisible(true);
}

void FortuneWheelLayer::turnRotors(float secondsPerHalfTurn) {
    // The rotors turn in opposite directions. Their old actions are stopped first, or the slow
    // turn would be added to the fast one.
    for (const auto& [tag, degrees] : {std::pair{OuterRotorTag, 180.0f}, {InnerRotorTag, -180.0f}}) {
        root->child(tag)->stopAllActions();
        root->child(tag)->run(forever(rotateBy(secondsPerHalfTurn, degrees)));
    }
}

void FortuneWheelLayer::stopRotateEffect() {
    for (const int tag : {OuterRotorTag, InnerRotorTag}) {
        root->child(tag)->stopAllActions();
        // Stopping leaves a rotor at whatever angle it had reached, so it is set back to its rest
        // position.
        root->child(tag)->setRotation(0);
    }
}

} // namespace belmivo
