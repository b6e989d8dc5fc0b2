// The reward wheel: its fees, its prizes and its table.
#include "MetaFixture.h"
#include "game/battle/BattleRules.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/ItemBox.h"

namespace support {
namespace {

using Screen = FortuneWheelLayer;

// Both helpers look the layer up afresh on each call, so they still work after a test relaunches
// the game.
class Wheel : public MetaFixture {
protected:
    static Screen& wheel() { return the<Screen>(); }
    static Node* spinButton() { return wheel().root->child(Screen::SpinTag); }

    /// Opens a wheel that can stop on one slot only.
    void openRigged(int slot) {
        // With the other weights at 0 and this one at 1 the total is 1, so the only possible draw
        // lands on the slot. The first call opens the layer and wheel() then finds that same one.
        for (WheelPrize& prize : open<Screen>().prizes)
            prize.weight = 0;
        wheel().prizes[slot].weight = 1;
    }
    // Needs an idle wheel and a spin the player can pay for, since it waits for the prize box and
    // then accepts it.
    void spinToTheEnd() {
        tap(spinButton());
        awaitNode<ItemBox>();
        acceptReward();
    }
};

TEST_F(Wheel, OneSpinADayIsFree) {
    userData().isFreeLottery = true;
    // One diamond short of the fee of 50, so the first spin can only be the free one and the next
    // must be refused.
    userData().diamonds = 49;
    openRigged(1);
    EXPECT_FALSE(wheel().root->child(Screen::PriceTag)->isVisible());
    spinToTheEnd();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(wheel().root->child(Screen::PriceTag)->isVisible());
    hammer(spinButton());
    EXPECT_TRUE(wheel().isIdle());
    EXPECT_EQ(tip(), localized(TestDictionary, "tip_str[1]"));
    // The refused spin took nothing, and the one star coin is the prize of the free spin.
    EXPECT_EQ(readSave().diamonds, 49);
    EXPECT_EQ(readSave().starCoins, 1);

    // A relaunch on the same day must not hand the free spin back; once the clock has moved on, it
    // must.
    launchSkippingLoading();
    EXPECT_FALSE(userData().isFreeLottery);
    setClock(noonOf({5, 16}));
    launchSkippingLoading();
    EXPECT_TRUE(open<Screen>().root->child(Screen::FreeTag)->isVisible());
}

TEST_F(Wheel, APaidSpinSavesFeeAndPrizeTogetherAndIgnoresTouchesUntilItStops) {
    struct Case {
        int slot, funds, diamonds, starCoins, bombs;
    };
    // Funds less the fee of 50 plus the prize: slot 0 gives 50 - 50 + 20 = 20 diamonds, slot 11
    // gives 200 - 50 + 500 = 650. A fresh save has one bomb, so slot 9 ends with 3.
    for (const auto [slot, funds, diamonds, starCoins, bombs] :
         {Case{0, 50, 20, 0, 1}, {6, 500, 450, 3, 1}, {9, 50, 0, 0, 3}, {11, 200, 650, 0, 1}}) {
        SCOPED_TRACE(slot);
        launchSkippingLoading(tutoredSave());
        userData().isFreeLottery = false;
        userData().diamonds = funds;
        openRigged(slot);
        const auto start = ticks();
        hammer(spinButton());
        // Read while the wheel still turns: fee and prize are already in the save, so quitting in
        // mid spin cannot lose one of them.
        const UserData saved = readSave();
        EXPECT_EQ(std::tuple(saved.diamonds, saved.starCoins, saved.skillNum), std::tuple(diamonds, starCoins, bombs));
        EXPECT_THAT(posted, ElementsAre(event::UpdateDiamond));

        tap(wheel().root->child(Screen::BackTag));
        tap(wheel().root->child(Screen::FirstIconTag + 3));
        EXPECT_EQ(textOf(wheel().root, Screen::DescriptionTag), "");
        awaitNode<ItemBox>();
        // The run grows by 12 ticks a slot: slot 0 takes 144 + 12 + 6 = 162 ticks and slot 11
        // takes 294.
        EXPECT_NEAR(ticks() - start, 144 + 12 * (slot + 1) + 6, 2);
        EXPECT_EQ(wheel().selectBox->getPosition(), wheel().root->child(Screen::FirstIconTag + slot)->getPosition());
        acceptReward();
        // Accepting the prize adds no second write, and the data in memory is still what was saved
        // at the start.
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(toBytes(userData()) == toBytes(saved));
        tap(wheel().root->child(Screen::BackTag));
        EXPECT_FALSE(findNode<Screen>());
    }
}

TEST_F(Wheel, AButtonHeldThroughASpinBuysNoOtherUnderItsPrize) {
    openRigged(1);
    tap(spinButton());
    // The finger goes down during the spin and comes up after the box has opened; that release
    // must not count as a tap on the button.
    press(centerOf(*spinButton()));
    awaitNode<ItemBox>();
    lift();
    EXPECT_TRUE(wheel().isIdle());
}

TEST_F(Wheel, AnEquipmentSlotOffersTheNextPieceAndThenDiamonds) {
    userData().isFreeLottery = false;
    // Pays for exactly three spins: two pieces, then the diamonds, which leave 150 - 3 * 50 + 500
    // = 500.
    userData().diamonds = 150;
    for (const int id : {1002, 1004})
        userDataManager().addEqument(id);
    openRigged(ArmouredSlot);
    for (const int id : {1003, 1005}) {
        EXPECT_TRUE(shows(wheel().root, Screen::FirstIconTag + ArmouredSlot, equipmentIcon(id)));
        spinToTheEnd();
        EXPECT_THAT(readSave().owned[0].ownedIds, testing::Contains(id));
    }
    EXPECT_TRUE(shows(wheel().root, Screen::FirstIconTag + ArmouredSlot, "icon/lottery_icon_12.png"));
    spinToTheEnd();
    EXPECT_EQ(readSave().diamonds, 500);
    // The gap at 1001 is not filled: once 1005 is owned the slot turns to diamonds.
    EXPECT_FALSE(userDataManager().hasEqument(1001));
    EXPECT_EQ(textOf(wheel().root, Screen::DescriptionTag), "500 diamonds");
}

TEST_F(Wheel, EverySlotTellsItsPrizeOnAWideScreen) {
    settings.size = {960, 1280};
    launchSkippingLoading(tutoredSave());
    const Node* root = open<Screen>().root;
    for (int slot = 0; slot < WheelSlotCount; ++slot) {
        tap(root->child(Screen::FirstIconTag + slot));
        const std::string text = textOf(root, Screen::DescriptionTag);
        EXPECT_EQ(text, localized(TextDictionary, "lottery_des_%d", slot + 1));
        if (!isEquipmentSlot(slot)) {
            EXPECT_THAT(text, testing::StartsWith(numbered("%d ", wheel().prizes[slot].amount)));
        }
    }
}

TEST_F(Wheel, EquipmentWeightsCanBeReplacedAndRestored) {
    const int total = totalWeight(open<Screen>().prizes);
    wheel().setEqumentWeight(0);
    // Compares two truths, so it also fails if a slot without equipment has lost its weight.
    for (int slot = 0; slot < WheelSlotCount; ++slot)
        EXPECT_EQ(wheel().prizes[slot].weight == 0, isEquipmentSlot(slot)) << slot;
    wheel().initEqumentWeight();
    EXPECT_EQ(totalWeight(wheel().prizes), total);
}

TEST_F(Wheel, DrawsFollowTheWeightsAndPaidSpinsLoseOnceAllIsOwned) {
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind)
        for (int model = 1; model <= ModelsPerKind; ++model)
            userDataManager().addEqument(equipmentId(kind, model));
    const WheelPrizes& prizes = open<Screen>().prizes;
    const int total = totalWeight(prizes);
    std::map<int, int> wins;
    // Takes each possible draw once instead of rolling at random, so a prize of weight 3 must win
    // exactly 3 times.
    for (int draw = 0; draw < total; ++draw)
        ++wins[prizeIdOfDraw(prizes, draw)];
    int worth = 0;
    for (const WheelPrize& prize : prizes) {
        EXPECT_EQ(wins[prize.id], prize.weight);
        // Diamonds cannot buy star coins, so those have no worth in diamonds.
        if (prize.kind != ItemBox::StarCoins)
            worth += prize.weight * prize.amount * (prize.kind == ItemBox::Bombs ? SkillPrice : 1);
    }
    // The average worth of a spin is worth / total; multiplying out keeps the comparison in whole
    // numbers.
    EXPECT_LT(worth, total * Screen::SpinPrice);
}

using WheelTable = EngineFixture;

TEST_F(WheelTable, OneThatCannotGiveAPrizeIsAnErrorWithItsName) {
    const auto loadEndingWith = [this](std::string_view lastRow) {
        std::string table = "id,frame,weight,kind,amount\r\n";
        // These rows are valid but weigh nothing, so the last row alone decides whether the table
        // can give a prize.
        for (int id = 1; id < WheelSlotCount; ++id)
            table += numbered("%d,1,0,1,10\r\n", id);
        assets.write("data/lottery_item_data.csv", table + std::string(lastRow));
        launchEmpty();
        return loadWheelPrizes();
    };
    EXPECT_EQ(prizeIdOfDraw(loadEndingWith("12,1,1,1,10\r\n"), 0), 12);
    // In turn: a missing row, a short row, no weight at all, a negative weight, a repeated id, an
    // unknown kind and a negative amount.
    for (const auto lastRow : {"", "12,1,1\r\n", "12,1,0,1,10\r\n", "12,1,-1,1,10\r\n", "11,1,1,1,10\r\n",
                               "12,1,1,7,10\r\n", "12,1,1,1,-10\r\n"})
        EXPECT_THAT([&] { loadEndingWith(lastRow); }, throwsDataError("lottery_item_data.csv")) << lastRow;
}

} // namespace
} // namespace support
