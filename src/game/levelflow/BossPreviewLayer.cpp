/*
 * Unfolds a pop-up that shows a boss's skeleton, texts, ratings and reward. The number passed in
 * is first turned into the campaign level where the boss fights, and that level's script yields
 * the boss id. The steps after that look everything up by this id, so createBoss has to run before
 * them.
 */
#include "game/levelflow/BossPreviewLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/enemies/LevelScript.h"
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"
#include "game/meta/RewardNode.h"

namespace belmivo {

void BossPreviewLayer::init(int level) {
    GameUIHelp::addMask(this);
    root = add<Layout>({.at = visibleSize().center()}, "boss_preview.csb");
    root->setScaleY(0.01f);
    root->run(scaleTo(0.2f, 1));
    root->child(LockTag)->setVisible(false);
    root->child(SightTag)->run(rotateBy(0.5f, 720));
    onRelease(root->child<Button>(CloseTag), [this] { clickCloseBtn(); });

    auto* header = root->child<Label>(HeaderTag);
    if (g_GameInfo.mode == CampaignMode) {
        // Finds the chapter around the level. With 6 levels to a chapter, level 8 gives 7 / 6 * 6
        // = 6, so the header reads 7-12 and the boss is that of level 12. Taking 1 off first keeps
        // level 12 in the same chapter.
        const int before = (level - 1) / LevelsPerChapter * LevelsPerChapter;
        const int bossLevel = before + LevelsPerChapter;
        header->setText(localized(UiTextDictionary, "boss_pre_text_1") + numbered("%d-%d", before + 1, bossLevel));
        createBoss(bossLevel);
    } else {
        header->setText("BOSS");
        createBoss(level * LevelsPerChapter);
    }
    showBossInfo();
    createRewardNode();
}

void BossPreviewLayer::createBoss(int bossLevel) {
    bossId = readScriptBoss(numbered("data/levelData%d.csv", bossLevel));
    root->add<Skeleton>({.at = {-132, 149}, .scale = 0.5f},
                        GameSkeletonCache::getInstance().getBossSkeletonOfType(bossId));
}

void BossPreviewLayer::showBossInfo() {
    const BossInfoManager& info = BossInfoManager::getInstance();
    root->child<Label>(DescriptionTag)->setText(info.getBossDes(bossId));
    root->child<Label>(NameTag)->setText(info.getBossName(bossId));
    showRating(FirstHpTag, info.getBossHp(bossId));
    showRating(FirstAttackTag, info.getBossAtk(bossId));
    showRating(FirstDefenceTag, info.getBossDef(bossId));
}

void BossPreviewLayer::showRating(int firstTag, int value) {
    // Lights one mark per point. The cap keeps a value of 7 at the five marks of the layout, and 0
    // lights none.
    for (int step = 0; step < std::min(value, RatingSteps); ++step)
        root->child<Sprite>(firstTag + step)->setPicture("boss_preview/attr.png");
}

void BossPreviewLayer::createRewardNode() {
    root->child<Label>(RewardCaptionTag)->setText(localized(UiTextDictionary, "boss_pre_text_2"));

    const BossInfoManager& info = BossInfoManager::getInstance();
    int reward = info.getBossReward_1(bossId);
    // A reward of 0 marks a gap in the table, and is reported here before it can be taken for an
    // equipment id.
    if (reward == 0)
        throw DataError("data/boss.csv", fmt::format("no reward for boss {}", bossId));
    // Diamonds replace the equipment in the challenge and for a piece already owned. This comes
    // before the icon and the text, so that both show the same reward.
    if (g_GameInfo.mode == BossChallengeMode || userDataManager().hasEqument(reward))
        reward = RewardNode::DiamondsId;

    root->child<Sprite>(RewardIconTag)->setPicture(getRewardIconNameById(reward));
    auto* text = root->child<Label>(RewardTextTag);
    // Ids below DiamondsId are equipment and show their name; otherwise the text is the amount
    // from the second reward column.
    if (reward < RewardNode::DiamondsId)
        text->setText(userDataManager().getEqumentDataById(reward)[EquipmentColumn::Name]);
    else
        text->setText(numbered("x%d", info.getBossReward_2(bossId)));
}

std::string BossPreviewLayer::getRewardIconNameById(int id) {
    return RewardNode::getRewardIconNameById(id);
}

void BossPreviewLayer::createMaskLayer() {
    GameUIHelp::addDesignMask(this);
}

} // namespace belmivo
