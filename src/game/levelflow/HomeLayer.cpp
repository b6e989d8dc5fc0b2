/*
 * Wires the home screen's two buttons to the two modes. Each click stores the mode in g_GameInfo
 * before it opens anything; the campaign then lays a layer over the running scene, while the boss
 * challenge replaces the scene.
 */
#include "game/levelflow/HomeLayer.h"

#include "engine/ui/ui.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/ChooseLevelScene.h"

namespace belmivo {

namespace {

constexpr int LevelsForBossChallenge = 3;

} // namespace

void HomeLayer::init() {
    gameSound().playMusic("sound/home_bg.mp3");
    for (const auto sheet : {"equment_layer.plist", "boss_preview.plist", "common.plist"})
        addSheet(sheet);

    const auto* root = add<Layout>({.at = {columnOffset(), 0}}, "home_layer.csb");
    auto* bossButton = root->child<Button>(BossButtonTag);
    onSpringyRelease(bossButton, PressSound::Click, [this] { clickBossBtn(); });
    // Hidden while getSimpleComLevel() is below 3. The test runs once, when the layer is built.
    bossButton->setVisible(userDataManager().getSimpleComLevel() >= LevelsForBossChallenge);

    auto* startButton = root->child<Button>(StartButtonTag);
    onSpringyRelease(startButton, PressSound::Click, [this] { clickStartBtn(); });
    startButton->setTitle(localized(TextDictionary, "btn_text_7"));
}

void HomeLayer::clickStartBtn() {
    clickNormalBtn();
}

void HomeLayer::clickNormalBtn() {
    g_GameInfo.mode = CampaignMode;
    runningScene()->add<BossRushLayer>();
}

void HomeLayer::clickBossBtn() {
    // Must come first: ChooseLevelScene::init() reads the mode to choose between the map and the
    // boss list.
    g_GameInfo.mode = BossChallengeMode;
    director().replaceScene(create<ChooseLevelScene>());
}

} // namespace belmivo
