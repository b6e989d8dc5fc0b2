// Equipment, upgrades, the wheel, achievements and the small dialogs, with a row in each of its states.
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/meta/AchievementLayer.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/ItemBox.h"
#include "game/meta/SettingLayer.h"
#include "game/meta/SparePopUps.h"
#include "shots/Studio.h"

namespace playtest {

namespace {

using namespace belmivo;

/// Shows a screen over a fresh map.
template <class Screen, class... Args>
Screen& open(Studio& studio, Args... args) {
    // Every call replaces the scene, so dialogs never pile up. The returned screen belongs to this
    // scene, so finish with it before opening another.
    auto& scene = studio.showScene<ChooseLevelScene>();
    studio.runFor(1);
    Screen* screen = scene.template add<Screen>({.z = ChooseLevelScene::EquipmentZ}, args...);
    studio.runFor(0.8f);
    return *screen;
}

/// The same for the screens that lie inside the menu, under its top bar.
template <class Screen>
Screen& openInMenu(Studio& studio) {
    auto& scene = studio.showScene<ChooseLevelScene>();
    studio.runFor(1);
    Screen* screen = scene.menuLayer->add<Screen>();
    studio.runFor(0.8f);
    return *screen;
}

// The short run between tap and shot gives the screen time to answer the tap.
void tapAndShoot(Studio& studio, const Node* node, const std::string& name) {
    studio.tap(node);
    studio.runFor(0.3f);
    studio.shoot(name);
}

// Every kind gets the same four models, so the rows show each number of stars from 0 to 3. The
// record is written before the screen opens, and the later shots of this area inherit it.
void shootEquipment(Studio& studio) {
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        // Kinds count from 1 and the array from 0. The two lists pair up by position, so model 3
        // has 2 stars.
        userData().owned[kind - 1] = {
            {equipmentId(kind, 1), equipmentId(kind, 2), equipmentId(kind, 3), equipmentId(kind, 4)}, {0, 1, 2, 3}};
        userData().curWingmanId = 2002;
        userData().curMissileId = 3004;
        userData().curShieldId = 4003;
        open<EquipmentLayer>(studio, kind);
        studio.shoot(numbered("equipment_%d", kind));
    }
    // The loop leaves the screen of the last kind open, and this tap acts on that one.
    tapAndShoot(studio, the<EquipmentLayer>().root->child(EquipmentLayer::UpgradeTag), "add_star");
    // Rows count from 0, so this is the fifth, while the loop above left four armoured models
    // owned.
    tapAndShoot(studio, open<EquipmentLayer>(studio, ArmouredKind).rows[4]->root->child(EqumentNode::EquipTag),
                "unlock");
}

void shootUpgrades(Studio& studio) {
    // The five levels are set before the screen is opened, so that its rows are built from them.
    // They differ to give rows in different states, and the purchase below changes the record
    // further.
    std::ranges::copy(std::array{24, 17, 25, 3, 0}, userData().equLevel);
    auto& screen = openInMenu<EquipmentUpgradLayer>(studio);
    studio.shoot("upgrades");
    tapAndShoot(studio, screen.rowOf(MissileTrack)->child(EquipmentUpgradLayer::UpgradeTag), "upgrade_bought");
    tapAndShoot(studio, screen.rowOf(DefenceTrack)->child(EquipmentUpgradLayer::UpgradeTag), "upgrade_capped");
    studio.runFor(4);
    tapAndShoot(studio, screen.root->child(EquipmentUpgradLayer::HelpTag), "upgrade_help");
}

// The free spin is granted before the wheel opens. The steps depend on each other: the spin must
// be started before a prize can be awaited.
void shootWheel(Studio& studio) {
    userData().isFreeLottery = true;
    auto& wheel = openInMenu<FortuneWheelLayer>(studio);
    tapAndShoot(studio, wheel.root->child(FortuneWheelLayer::FirstIconTag + 1), "wheel");
    tapAndShoot(studio, wheel.root->child(FortuneWheelLayer::SpinTag), "wheel_spinning");
    // Waits for the prize box itself instead of a fixed time, so the shot doesn't depend on how
    // long the spin lasts. Only after this can the box be looked up to tap its button.
    studio.awaitNode<ItemBox>();
    studio.runFor(0.3f);
    studio.shoot("wheel_prize");
    tapAndShoot(studio, the<ItemBox>().root->child(ItemBox::OkTag), "wheel_paid");
}

void shootAchievements(Studio& studio) {
    UserData& record = userData();
    record.killedTotal = 1240;
    record.bossKills[0] = 3;
    record.bossKills[1] = 2;
    record.loginDay = 1;
    // achievementStage() gives access to the stored stage itself, so assigning to it changes the
    // record.
    achievementStage(record, EvolveAchievement) = 4;
    achievementStage(record, KillsAchievement) = 2;
    auto* list = openInMenu<AchievementLayer>(studio).root->child<ListView>(AchievementLayer::ListTag);
    studio.shoot("achievements");
    // The list is longer than its window, so a second shot at the scroll limit shows the last
    // rows.
    list->setScroll(list->getScrollLimit());
    studio.shoot("achievements_end");
}

void shootItems(Studio& studio) {
    constexpr std::pair<int, int> items[] = {
        {ItemBox::Diamonds, 1000}, {ItemBox::StarCoins, 3}, {ItemBox::Bombs, 2}, {1004, 1}};
    // The last entry is a piece of equipment, given by its id instead of one of the box's own
    // constants. The ids also name the pictures, so they must differ from one another.
    for (const auto& [id, count] : items) {
        open<ItemBox>(studio, id, count);
        studio.shoot(numbered("item_%d", id));
    }
}

const ShotArea Meta("meta", [](Studio& studio) {
    // This is a separate copy, filled in before the launch so that the game starts with it. After
    // the launch the functions above change the live record through userData(), and each one
    // starts from what the last has left.
    UserData record = studio.tutoredSave();
    record.completeLevel[0] = 17;
    record.diamonds = 12480;
    record.starCoins = 14;
    studio.launchSkippingLoading(record);

    shootEquipment(studio);
    shootUpgrades(studio);
    shootWheel(studio);
    shootAchievements(studio);
    shootItems(studio);
    const auto& settings = open<SettingLayer>(studio);
    studio.shoot("settings");
    tapAndShoot(studio, settings.root->child(SettingLayer::SoundTag), "settings_muted");
    // The text is set after open() has already run the box for a moment, and the shot follows
    // directly.
    open<GameMessageBox>(studio).setMessageText(localized(TestDictionary, "tip_str[1]"));
    studio.shoot("message_box");
    open<NeedMoreMoneyTip>(studio, 0);
    studio.shoot("money_notice");
});

} // namespace

} // namespace playtest
