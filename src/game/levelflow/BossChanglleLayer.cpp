/*
 * Builds the boss list from a layout, gives each node the look of its state, and answers taps on
 * it. The state is worked out from the saved progress whenever it is needed and is not stored. A
 * tap on a locked boss opens its preview; any other tap writes the boss into g_GameInfo, sets the
 * enemy strength from it, and opens the preparation pop-up.
 */
#include "game/levelflow/BossChanglleLayer.h"

#include "game/foundation/foundation.h"
#include "game/levelflow/BossPreviewLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/LevelNodes.h"
#include "game/levelflow/PrepareLayer.h"

namespace belmivo {
namespace {

constexpr int BackgroundTiles = 4;

/// A boss opens when its level is won on the first difficulty and the boss before it is beaten here.
LevelState stateOf(int boss) {
    const int next = userDataManager().getBossComLevel() + 1;
    // The division rounds down, so a chapter counts once its last level is won. With 6 levels to a
    // chapter, 11 won levels would open boss 1 and 12 would open boss 2.
    if (boss > userDataManager().getSimpleComLevel() / LevelsPerChapter || boss > next)
        return LevelState::Locked;
    return boss == next ? LevelState::Next : LevelState::Won;
}

} // namespace

void BossChanglleLayer::init() {
    for (int tile = 0; tile < BackgroundTiles; ++tile)
        add<Sprite>({.at = {visibleSize().width / 2, DesignHeight * (tile + 0.5f)}}, "bg/level_bg.jpg");
    root = add<Layout>({.at = {columnOffset(), 0}}, "boss_mode_layer.csb");

    for (int boss = 1; boss <= BossLevelCount; ++boss) {
        auto* node = root->child<Sprite>(boss);
        dressBossNode(node, stateOf(boss));
        root->child<Label>(FirstNameTag + boss - 1)->setText(localized(BossInfoDictionary, "boss_level_name_%d", boss));
        onTouchEnd(node, [this, node](const Touch& touch) { clickBossLevelNode(touch, node); });
    }
    initLevelLayerPosition();
}

void BossChanglleLayer::initLevelLayerPosition() {
    if (const int beaten = userDataManager().getBossComLevel(); beaten > 0)
        scrollToNode(this, root->child(beaten), ChooseLevelScene::BossListScrollLimit);
}

void BossChanglleLayer::clickBossLevelNode(const Touch& touch, const Node* node) {
    if (!tapsBossNode(touch, node))
        return;
    playEffect("sound/choose_level.mp3");

    const int boss = node->getTag();
    const Placing onTop{.z = ChooseLevelScene::LevelPopupZ};
    if (stateOf(boss) == LevelState::Locked) {
        getParent()->add<BossPreviewLayer>(onTop, boss);
        return;
    }
    // Holds the boss's number, not a campaign level, and must be set before setLevelInfo, which
    // multiplies it by LevelsPerChapter.
    g_GameInfo.level = boss;
    setLevelInfo();
    getParent()->add<PrepareLayer>(onTop);
}

void BossChanglleLayer::setLevelInfo() {
    g_GameInfo.enemyStrength = strengthFactor(g_GameInfo.level * LevelsPerChapter);
}

} // namespace belmivo
