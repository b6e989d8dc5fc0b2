/*
 * Carries out a player's errands by tapping controls through the host and letting the game run on
 * between taps. An errand looks up the nodes of the screen that is open, taps through it and
 * closes it again, so the next one finds the screen it expects. Those that upgrade, wear or add a
 * star then compare the save with what they wanted, and expect throws if it differs. Launching and
 * leaving a battle both end in awaitList, which holds back until the list can be used.
 */
#include "campaign/Menus.h"

#include "game/battle/FightScene.h"
#include "game/battle/GameWinLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/levelflow/BossChanglleLayer.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/HomeLayer.h"
#include "game/levelflow/PrepareLayer.h"
#include "game/meta/AchievementLayer.h"
#include "game/meta/EquipmentLayer.h"
#include "game/meta/EquipmentRules.h"
#include "game/meta/EquipmentUpgradLayer.h"
#include "game/meta/FortuneWheelLayer.h"
#include "game/meta/RewardPopUp.h"
#include "game/meta/UnlockEqumentTipLayer.h"
#include "game/meta/UpgradeEqumentStarLayer.h"

namespace playtest {
namespace {

using namespace support;

constexpr int Patience = 60; ///< tries at one errand

template <class T>
bool isShowing() {
    return dynamic_cast<T*>(runningScene()) != nullptr;
}

bool isClaimable(int row) {
    return achievementStatus(row).state == AchievementStatus::Claimable;
}

// Kinds count from 1, so kind 1 has the tag FirstSlotTag itself.
const Node* slotButton(int kind) {
    return the<PrepareLayer>().equipmentPanel->child(PrepareLayer::FirstSlotTag + kind - 1);
}

} // namespace

void Menus::expect(bool done, std::string_view errand) const {
    if (!done)
        throw std::runtime_error(fmt::format("no progress: could not {}", errand));
}

void Menus::click(const Node* control, float seconds) {
    host_.tap(control);
    host_.runFor(seconds);
}

// Aims at a bone of the bar's skeleton, whose position has to be converted to world coordinates
// before the tap.
void Menus::clickBar(std::string_view bone) {
    const Skeleton& bar = *the<ChooseLevelMenuLayer>().bottomBar;
    host_.tap(bar.toWorld(bar.getBonePosition(bone)));
    host_.runFor(1);
}

void Menus::closePopUp() {
    click(the<RewardPopUp>().root->child(RewardPopUp::OkTag));
}

void Menus::awaitList() {
    host_.await("the level list", isShowing<ChooseLevelScene>, 30);
    // The menu layer is looked up when this lambda is made, which is after the scene has appeared.
    // Its counter stays null until the bars are built, so the scene alone is not enough to go on.
    host_.await("the menu bars", [&menu = the<ChooseLevelMenuLayer>()] { return menu.diamondCounter != nullptr; });
    host_.runFor(0.3f);
}

void Menus::launch(bool bossList) {
    host_.launchToHome();
    host_.runFor(1);
    click(findTagged<Button>(bossList ? HomeLayer::BossButtonTag : HomeLayer::StartButtonTag, &the<HomeLayer>()));
    // The parade may not come up, or may not offer its button, so this step is optional.
    if (const auto* parade = findNode<BossRushLayer>(); parade && parade->skipButton && parade->skipButton->isShown())
        click(parade->skipButton);
    awaitList();
}

void Menus::leaveBattle() {
    // One pass deals with one dialog, since closing it may bring up the next. A pop-up is handled
    // before the other two, and an offer of revival is turned down. After 60 passes of at least 3
    // seconds each, the errand has failed.
    for (int tries = 0; isShowing<FightScene>(); ++tries) {
        expect(tries < Patience, "leave the battle");
        host_.runFor(3);
        if (findNode<RewardPopUp>())
            closePopUp();
        else if (const auto* offer = findNode<RelifeLayer>())
            click(offer->root->child(OfferDialog::CancelTag));
        else if (const auto* victory = findNode<GameWinLayer>())
            click(victory->button);
    }
    awaitList();
}

void Menus::followTutorial() {
    // At GuideSecondBattle the tutorial has nothing to point at, so it counts as finished for now.
    const auto isGuided = [] { return userData().guideStep != GuideSecondBattle && userData().guideStep != GuideDone; };
    for (int tries = 0; isGuided() && !isShowing<FightScene>(); ++tries) {
        expect(tries < Patience, "follow the tutorial");
        if (findNode<RewardPopUp>())
            closePopUp();
        else if (const auto* guide = findNode<GuideLayer>(); guide && guide->getHole())
            host_.tap(*guide->getHole());
        // Gives each tap up to a second, but stops as soon as the battle is there.
        host_.runUntil(isShowing<FightScene>, 1);
    }
    // The tutorial can end with one of these screens open, and the errands that follow need the
    // bare list.
    if (const auto* tracks = findNode<EquipmentUpgradLayer>())
        click(tracks->root->child(EquipmentUpgradLayer::BackTag));
    if (const auto* preparation = findNode<PrepareLayer>())
        click(preparation->root->child(PrepareLayer::CloseTag));
}

void Menus::scrollTo(const Node& node) {
    // Along the left of the column, where no button lies. The finger rests before it lifts, so that nothing glides on.
    const Vec2 grip{columnOffset() + 60, visibleSize().height / 2};
    // Drags by at most 400 at a time until the node is within 100 of the middle: a gap of 1000
    // takes drags of 400, 400 and 200. A gap that a drag did not change means the end of the list,
    // which also ends the loop. NAN equals nothing, so the first round is never mistaken for that.
    for (float last = NAN, gap = 0; std::abs(gap = grip.y - centerOf(node).y) > 100 && gap != last; last = gap) {
        host_.press(grip);
        // The finger arrives at step 20 and holds still for the last five.
        for (int step = 1; step <= 25; ++step)
            host_.slide(grip + Vec2{0, std::clamp(gap, -400.0f, 400.0f) * std::min(step, 20) / 20});
        host_.lift();
    }
}

void Menus::claimAchievements() {
    for (int row = 0; row < AchievementCount; ++row) {
        // Asks again after each claim, as a row may have another reward ready. The screen is
        // opened only once something can be claimed, and the button is looked up afresh every
        // time.
        while (isClaimable(row)) {
            if (!findNode<AchievementLayer>())
                clickBar("achieve_btn");
            const Node* button = the<AchievementLayer>().rows[row]->child(AchievementLayer::ClaimTag);
            scrollTo(*button);
            click(button);
            closePopUp();
        }
    }
    if (const auto* screen = findNode<AchievementLayer>())
        click(screen->root->child(AchievementLayer::CloseTag));
}

void Menus::spinWheel() {
    clickBar("back_btn");
    const auto& wheel = the<FortuneWheelLayer>();
    click(wheel.root->child(FortuneWheelLayer::SpinTag));
    // The reward pop-up is expected only once the wheel has come to rest.
    host_.await("the wheel to stop", [&] { return wheel.isIdle(); });
    host_.runFor(0.5f);
    closePopUp();
    click(wheel.root->child(FortuneWheelLayer::BackTag));
}

void Menus::upgrade(const std::vector<int>& tracks) {
    if (tracks.empty())
        return;
    clickBar("menu_ame");
    const auto& screen = the<EquipmentUpgradLayer>();
    for (const int track : tracks) {
        // Read anew for each entry, so a track that is listed twice has to rise by two levels.
        const int before = userData().equLevel[track];
        click(screen.rowOf(track)->child(EquipmentUpgradLayer::UpgradeTag), 0.2f);
        expect(userData().equLevel[track] == before + 1, "upgrade a track");
    }
    click(screen.root->child(EquipmentUpgradLayer::BackTag));
}

void Menus::openPreparation(Battle battle) {
    // The map and the boss list are reached from the home screen, so changing between them takes a
    // new launch.
    if (battle.boss != (g_GameInfo.mode == BossChallengeMode))
        launch(battle.boss);
    // The button steps through the difficulties, so DifficultyCount taps must be enough to meet
    // the wanted one. Boss battles skip this.
    for (int tries = 0; !battle.boss && userData().currentHard != battle.hard; ++tries) {
        expect(tries < DifficultyCount, "change the difficulty");
        click(the<ChooseLevelMenuLayer>().child(ChooseLevelMenuLayer::HardButtonTag));
    }
    const Node* list = battle.boss ? the<BossChanglleLayer>().root : the<ChooseLevelLayer>().root;
    scrollTo(*list->child(battle.level));
    click(list->child(battle.level));
    // Checks the level too, because a tap that lands on a neighbour would also open the screen.
    expect(findNode<PrepareLayer>() && g_GameInfo.level == battle.level, fmt::format("open level {}", battle.level));
}

void Menus::wear(int id) {
    click(slotButton(equipmentKind(id)));
    const Node* button = the<EquipmentLayer>().rows[equipmentModel(id) - 1]->root->child(EqumentNode::EquipTag);
    // For a piece not yet owned, the first tap only brings up the offer to unlock it. The tap
    // after that puts it on.
    if (!userDataManager().hasEqument(id)) {
        click(button);
        click(the<UnlockEqumentTipLayer>().root->child(UnlockEqumentTipLayer::OkTag));
    }
    click(button);
    expect(wornId(userData(), equipmentKind(id)) == id, fmt::format("wear {}", id));
}

void Menus::addStar(int kind) {
    const int id = wornId(userData(), kind);
    // Kept from before the purchase, to prove at the end that exactly one star was added.
    const int before = userDataManager().getEqumentReallyStar(id);
    click(slotButton(kind));
    const Node* list = the<EquipmentLayer>().root;
    click(list->child(EquipmentLayer::UpgradeTag));
    click(the<UpgradeEqumentStarLayer>().root->child(UpgradeEqumentStarLayer::OkTag));
    click(list->child(EquipmentLayer::CloseTag));
    expect(userDataManager().getEqumentReallyStar(id) == before + 1, fmt::format("give {} a star", id));
}

void Menus::play() {
    // A plain tap without click's pause, since the next line waits for the battle itself.
    host_.tap(the<PrepareLayer>().root->child(PrepareLayer::PlayTag));
    host_.await("the battle", isShowing<FightScene>);
}

} // namespace playtest
