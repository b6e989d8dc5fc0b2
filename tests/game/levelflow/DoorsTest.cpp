// The ways from the level flow into the equipment, reward and settings screens.
#include "LevelFlowFixture.h"
#include "game/meta/AchievementLayer.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/SettingLayer.h"
#include "game/meta/TipLayer.h"

namespace support {
namespace {

// Checks which taps on the map's bars and on the preparation's slots lead to another screen, and
// from how many won levels on.
class Doors : public LevelFlowFixture {
protected:
    // The bar's buttons are bones of one skeleton and not nodes, so a tap needs the bone's place
    // converted to world coordinates.
    static Vec2 bone(std::string_view name) {
        return menu().bottomBar->toWorld(menu().bottomBar->getBonePosition(name));
    }
};

TEST_F(Doors, BarsOpenTheirScreens) {
    openMap([](UserData& record) { record.completeLevel[0] = 1; });
    EXPECT_THAT(bone("menu_ame"), isNear(Vec2{351, 68}));
    tap(bone("back_btn"));
    // With one level won the button just gives a tip, and a second tap must not stack another.
    // From two levels on, the same bone opens the fortune wheel.
    tap(bone("back_btn"));
    EXPECT_EQ(findAll<TipLayer>().size(), 1u);
    // A finger may travel up to 20 units and still tap; 21 is a drag.
    drag(bone("achieve_btn"), bone("achieve_btn") + Vec2{21, 0});
    EXPECT_FALSE(menu().hasOpenScreen());
    drag(bone("achieve_btn"), bone("achieve_btn") + Vec2{20, 0});
    EXPECT_TRUE(findNode<AchievementLayer>());

    openMap([](UserData& record) { record.completeLevel[0] = 2; });
    tap(bone("back_btn"));
    EXPECT_TRUE(findNode<FortuneWheelLayer>());
    openMap();
    tap(bone("menu_ame"));
    EXPECT_TRUE(findNode<EquipmentUpgradLayer>());
    openMap();
    tap(menu().child(ChooseLevelMenuLayer::SettingsButtonTag));
    EXPECT_TRUE(findNode<SettingLayer>());
}

TEST_F(Doors, TheBalanceStaysInViewWhileItIsSpent) {
    openMap([](UserData& record) { record.diamonds = 130; });
    tap(bone("menu_ame"));
    runFor(1);
    const auto& screen = the<EquipmentUpgradLayer>();
    // The upgrade costs 100 of the 130 diamonds, and the counter has to show the remaining 30
    // while the screen is still open.
    tap(screen.rowOf(AttackTrack)->child(EquipmentUpgradLayer::UpgradeTag));
    EXPECT_EQ(menu().diamondCounter->getText(), "30");
    EXPECT_EQ(menu().getChildren().back().get(), menu().topBar) << "it is drawn last, over the screen's veil";
}

TEST_F(Doors, SlotsOpenWithProgressOnEasy) {
    constexpr int lockTags[] = {134, 135, 116, 117};
    // Kinds up to `openSlots` are open: one won level opens the first two, three open the third
    // and nine the fourth.
    for (const auto& [levelsWon, openSlots] : {std::pair{0, 0}, {1, 2}, {2, 2}, {3, 3}, {8, 3}, {9, 4}}) {
        openMap([won = levelsWon](UserData& record) { record.completeLevel[0] = won; });
        tapLevel(1);
        const Node* panel = preparation().equipmentPanel;
        for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
            SCOPED_TRACE(fmt::format("kind {} after {} levels", kind, levelsWon));
            EXPECT_EQ(panel->child(lockTags[kind - 1])->isVisible(), kind > openSlots);
            // Three star nodes follow one another for each kind, so this is the first of them: 118
            // for kind 1, 127 for kind 4.
            EXPECT_EQ(panel->child(115 + 3 * kind)->isVisible(), kind <= openSlots);
            tap(panel->child(PrepareLayer::FirstSlotTag + kind - 1));
            auto* list = findNode<EquipmentLayer>();
            EXPECT_EQ(list != nullptr, kind <= openSlots);
            // The list has to go before the next round, where it would cover the panel and be
            // found again.
            if (list)
                list->removeFromParent();
        }
    }
}

} // namespace
} // namespace support
