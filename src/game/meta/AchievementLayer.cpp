/*
 * Shows the achievements as a scrolling list and pays out their diamonds. init() builds one row
 * per achievement, and updateAchievement() redraws a row from its current status, both then and
 * after a claim. Other screens learn of changes through posted events.
 */
#include "game/meta/AchievementLayer.h"

#include "game/foundation/foundation.h"
#include "game/meta/ItemBox.h"

namespace belmivo {

namespace {

// From stage 2 on, the evolving achievement takes text 10 in place of the one for its row. It and
// the upgrades achievement put the stage into the text, and the others put the goal.
std::string describe(int row, const AchievementStatus& status) {
    const bool needsPlural = row == EvolveAchievement && status.stage >= 2;
    const bool namesStage = row == EvolveAchievement || row == UpgradesAchievement;
    const std::string text =
        needsPlural ? localized(TestDictionary, "achieve_des[10]") : localized(TestDictionary, "achieve_des[%d]", row);
    return numbered(text, namesStage ? status.stage : status.goal);
}

} // namespace

void AchievementLayer::init() {
    openScreen("achievement_layer.csb");
    setText(TitleTag, localized(UiTextDictionary, "ach_title"));
    onButton(CloseTag, [this] { clickCloseBtn(); });
    for (int row = 0; row < AchievementCount; ++row) {
        // The list lays out the holder, so the row inside it is free to slide. The row starts at x
        // 1045, outside the holder's width of 710.
        const auto holder = create<Panel>();
        holder->setContentSize({710, 130});
        rows[row] = holder->add<Layout>({.at = {1045, 60}, .tag = row}, "achieve_item.csb");
        // rows[row] must be set by now, because updateAchievement() finds the row through it.
        initItem(rows[row], row);
        updateAchievement(row);
        root->child<ListView>(ListTag)->addItem(holder);
        slideIn(rows[row], row, 720);
    }
}

void AchievementLayer::initItem(Node* node, int row) {
    auto* claim = node->child<Button>(ClaimTag);
    onRelease(claim, [this, row] { clickGetRewardBtn(row); });
    claim->child<Label>(ClaimTextTag)->setText(localized(TextDictionary, "btn_text_1"));
    node->child<Sprite>(IconTag)->setPicture(numbered("icon/achieve_icon_%d.png", row));
}

void AchievementLayer::updateAchievement(int row) {
    if (row < 0 || row >= AchievementCount)
        return;
    const Node* node = rows[row];
    const AchievementStatus status = achievementStatus(row);
    node->child<Label>(NameTag)->setText(numbered(localized(TestDictionary, "achieve_name[%d]", row), status.stage));
    node->child<Label>(DescriptionTag)->setText(describe(row, status));
    // The claim button and the progress text belong to different states, so they never show
    // together. In any other state both are hidden.
    node->child(ClaimTag)->setVisible(status.state == AchievementStatus::Claimable);

    auto* progress = node->child<Label>(ProgressTag);
    progress->setVisible(status.state == AchievementStatus::Open);
    progress->setText(localized(UiTextDictionary, "ach_text") + numbered(" %d%%", status.percent));
    // Only an achievement still open at its first stage is gray. The other branch is needed
    // because a row drawn gray earlier may have moved on.
    if (status.state == AchievementStatus::Open && status.stage == 1)
        setSpriteGray(node->child<Sprite>(IconTag));
    else
        removeSpriteGray(node->child<Sprite>(IconTag));
}

int AchievementLayer::getReward(int row) {
    // Claiming comes first, so that the save and the redrawn row both include it.
    const int diamonds = claimAchievement(row);
    userDataManager().saveUserData();
    updateAchievement(row);
    post(event::UpdateDiamond);
    return diamonds;
}

void AchievementLayer::clickGetRewardBtn(int row) {
    playClick();
    // The reward is claimed and saved before the box is made, so the box only shows the amount.
    add<ItemBox>({}, ItemBox::Diamonds, getReward(row));
}

void AchievementLayer::clickCloseBtn() {
    closeWithClick();
    post(event::CheckAchievement);
}

} // namespace belmivo
