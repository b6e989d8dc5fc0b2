// Buying, wearing and starring equipment.
#include "MetaFixture.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/UnlockEqumentTipLayer.h"
#include "game/meta/UpgradeEqumentStarLayer.h"

namespace support {
namespace {

class EquipmentList : public MetaFixture {
protected:
    static EquipmentLayer& list() { return the<EquipmentLayer>(); }
    static Node* row(int model) { return list().rows[model - 1]->root; }
    // Reads prices and values from the game's own table, so the expectations follow its data.
    static int cell(int id, int column) { return userDataManager().getEqumentDataById(id).intAt(column); }
    // Replaces the whole entry of the kind: the item becomes its single one, with its stars at the
    // same index.
    static void own(int id, int stars = 0) { userData().owned[equipmentKind(id) - 1] = {{id}, {stars}}; }

    Node* askToUnlock(int model) {
        tap(row(model)->child(EqumentNode::EquipTag));
        runFor(0.3f);
        return the<UnlockEqumentTipLayer>().root;
    }
    void tapAddStar() {
        tap(list().root->child(EquipmentLayer::UpgradeTag));
        runFor(0.3f);
    }
};

TEST_F(EquipmentList, UnlockingTakesThePriceOnceOrNothing) {
    const int price = cell(3004, EquipmentColumn::UnlockPrice);
    // One diamond short, exactly enough, and enough for three: in the last case the five taps
    // below must still take the price once.
    for (const int funds : {price - 1, price, 3 * price}) {
        SCOPED_TRACE(funds);
        // A new launch takes back what the last round bought; the funds are set after it so that
        // they last.
        launchSkippingLoading(tutoredSave());
        userData().diamonds = funds;
        open<EquipmentLayer>(MissileKind);
        EXPECT_EQ(textOf(row(4), EqumentNode::NameTag), "????");
        Node* dialog = askToUnlock(4);
        EXPECT_TRUE(shows(dialog, UnlockEqumentTipLayer::IconTag, "icon/missile_4.png"));
        Node* ok = dialog->child(UnlockEqumentTipLayer::OkTag);
        EXPECT_EQ(textOf(ok, UnlockEqumentTipLayer::PriceTag), numbered("-%d", price));
        hammer(ok);

        // A refusal leaves the dialog open and the row grey, and gives a tip in place of events.
        const bool bought = funds >= price;
        EXPECT_EQ(readSave().diamonds, bought ? funds - price : funds);
        EXPECT_EQ(readSave().owned[MissileKind - 1].ownedIds[0], bought ? 3004 : 0);
        EXPECT_FALSE(readSave().newEquipment[MissileKind - 1]);
        EXPECT_EQ(isGray(row(4), EqumentNode::IconTag), !bought);
        EXPECT_EQ(row(4)->child(EqumentNode::ValueTag)->isVisible(), bought);
        EXPECT_EQ(findNode<UnlockEqumentTipLayer>() == nullptr, bought);
        if (bought)
            EXPECT_THAT(posted, ElementsAre(event::UnlockEqument, event::UpdateDiamond));
        else
            EXPECT_EQ(tip(), localized(TestDictionary, "tip_str[1]"));
    }
}

TEST_F(EquipmentList, EachKindIsWornAndTakenOff) {
    // In the order of the kinds, which run from 1, hence the index kind - 1.
    constexpr std::array chosen{event::ChooseArmoured, event::ChooseWingman, event::ChooseMissile, event::ChooseShield};
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        SCOPED_TRACE(kind);
        userDataManager().addEqument(equipmentId(kind, 2));
        open<EquipmentLayer>(kind);
        EXPECT_FALSE(readSave().newEquipment[kind - 1]);
        EXPECT_FALSE(list().selectionBox->isVisible());
        // Five taps in one tick: one of them equips and closes the list, and the exact list of
        // events shows that the rest had no effect.
        hammer(row(2)->child(EqumentNode::EquipTag));
        EXPECT_FALSE(findNode<EquipmentLayer>());
        EXPECT_THAT(posted, ElementsAre(chosen[kind - 1], event::RemoveGuideLayer));
        UserData saved = readSave();
        EXPECT_EQ(wornId(saved, kind), equipmentId(kind, 2));

        open<EquipmentLayer>(kind);
        // open resets the count after its own save, so 0 means that the screen itself wrote
        // nothing.
        EXPECT_EQ(writes, 0);
        EXPECT_THAT(list().selectionBox->getPosition(), isNear(Vec2{360, 803}));
        tap(row(2)->child(EqumentNode::UnequipTag));
        EXPECT_TRUE(row(2)->child(EqumentNode::EquipTag)->isVisible());
        saved = readSave();
        // Taking off a fighter falls back to the default one; the other kinds go to 0.
        EXPECT_EQ(wornId(saved, kind), kind == ArmouredKind ? DefaultArmouredId : 0);
        tap(list().root->child(EquipmentLayer::CloseTag));
        EXPECT_THAT(posted, ElementsAre(chosen[kind - 1], event::UpdateTip));
    }
}

TEST_F(EquipmentList, RowsShowTheValueOfTheirStarsAndTheirOwnTrack) {
    for (const auto& [id, track] : {std::pair{1002, AttackTrack}, {2002, WingmanTrack}, {3002, MissileTrack}}) {
        // With the other tracks at 0, a row that read the wrong track would show another value.
        // Stars multiply the sum: three stars give 3 times the three cells, the shield's two stars
        // below give 2 times.
        std::ranges::fill(userData().equLevel, 0);
        userData().equLevel[track] = 20;
        own(id, 3);
        open<EquipmentLayer>(equipmentKind(id));
        EXPECT_EQ(textOf(row(2), EqumentNode::ValueTag),
                  numbered("%d", 3 * (cell(id, 3) + cell(id, 8) + cell(id, 12))));
    }
    userData().equLevel[DefenceTrack] = 20;
    own(4002, 2);
    open<EquipmentLayer>(ShieldKind);
    EXPECT_EQ(textOf(row(2), EqumentNode::ValueLabelTag), "DEF:");
    EXPECT_EQ(textOf(row(2), EqumentNode::ValueTag), numbered("%d", 2 * (cell(4002, EquipmentColumn::Defence) + 6)));

    // 1.05f lies just below 1.05, so 100 times it is about 104.99999, which is cut to 104.
    userData().equLevel[AttackTrack] = 1;
    EXPECT_EQ(equipmentValue(DefaultArmouredId), 104) << "100 times a single-precision 1.05";
}

TEST_F(EquipmentList, StarsAreBoughtOneByOneUpToThree) {
    own(2003);
    open<EquipmentLayer>(WingmanKind);
    tap(row(1)->child(EqumentNode::IconTag));
    tapAddStar();
    EXPECT_FALSE(findNode<UpgradeEqumentStarLayer>()) << "a locked row cannot be selected";
    tap(row(3)->child(EqumentNode::IconTag));

    const auto prices = userDataManager().getEqumentDataById(2003).intsAt(EquipmentColumn::StarPrices);
    for (int stars = 1; stars <= MaxStars; ++stars) {
        SCOPED_TRACE(stars);
        const std::string before = textOf(row(3), EqumentNode::ValueTag);
        // One coin short first: the refusal leaves the dialog open, so the same button can buy
        // further down.
        userData().starCoins = prices[stars - 1] - 1;
        tapAddStar();
        Node* dialog = the<UpgradeEqumentStarLayer>().root;
        EXPECT_TRUE(shows(dialog, UpgradeEqumentStarLayer::FrameAfterTag, equipmentFrame(stars)));
        hammer(dialog->child(UpgradeEqumentStarLayer::OkTag));
        EXPECT_EQ(tip(), localized(TestDictionary, "tip_str[5]"));

        // Change of 0, 100 and then 200 coins shows that exactly the price is taken, not the whole
        // purse.
        const int spare = (stars - 1) * 100;
        userData().starCoins += 1 + spare;
        // The list is opened once for the whole loop, so posted must be emptied by hand, while
        // writes runs on: one save for each star and none for a refusal.
        posted.clear();
        // A second tap would fall through to the row below.
        tap(dialog->child(UpgradeEqumentStarLayer::OkTag));
        EXPECT_EQ(writes, stars);
        EXPECT_EQ(readSave().starCoins, spare);
        EXPECT_EQ(readSave().owned[WingmanKind - 1].ownedStars[0], stars);
        EXPECT_THAT(posted, ElementsAre(event::EvolveEqument, event::UpdateStarCoin, event::CheckAchievement));
        EXPECT_TRUE(shows(row(3), EqumentNode::FirstStarTag + stars - 1, "equipment_layer/star_2.png"));
        EXPECT_NE(textOf(row(3), EqumentNode::ValueTag), before);
    }

    tapAddStar();
    EXPECT_FALSE(findNode<UpgradeEqumentStarLayer>());
    // At three stars the request is answered by a blink of the selection box: off within 0.5 s,
    // back a second later.
    EXPECT_TRUE(runUntil([] { return !list().selectionBox->isVisible(); }, 0.5f));
    runFor(1);
    EXPECT_TRUE(list().selectionBox->isVisible());
}

TEST_F(EquipmentList, FastTapsBuyOneStar) {
    own(1001);
    // The worn item is selected when the list opens, so no row has to be tapped first.
    userData().curArmouredId = 1001;
    userData().starCoins = 1000;
    // Read before buying, since afterwards the price is that of the next star.
    const int price = nextStarPrice(1001);
    open<EquipmentLayer>(ArmouredKind);
    hammer(list().root->child(EquipmentLayer::UpgradeTag));
    runFor(0.3f);
    hammer(the<UpgradeEqumentStarLayer>().root->child(UpgradeEqumentStarLayer::OkTag));
    EXPECT_EQ(readSave().starCoins, 1000 - price);
    EXPECT_EQ(userDataManager().getEqumentReallyStar(1001), 1);
}

TEST_F(EquipmentList, TutorialEquipsTheFirstFighterOnAnyScreen) {
    for (const Size size : {Size{720, 1280}, Size{960, 1280}, Size{720, 1600}}) {
        settings.size = size;
        launchSkippingLoading(tutoredSave());
        own(1001);
        userData().guideStep = GuideEquip;
        open<EquipmentLayer>(ArmouredKind);
        // The 720 by 1280 layout is centred: a width of 960 moves the button from 598 to 718, a
        // height of 1600 from 978 to 1138.
        const Vec2 target{598 + (size.width - 720) / 2, 978 + (size.height - 1280) / 2};
        EXPECT_THAT(centerOf(*row(1)->child(EqumentNode::EquipTag)), isNear(target));
        tap(target);
        EXPECT_EQ(readSave().guideStep, GuideSecondBattle);
    }
    // open does not empty guideCodes, so it holds one 10 for each of the three screen sizes.
    EXPECT_THAT(guideCodes, ElementsAre(10, 10, 10));
}

} // namespace
} // namespace support
