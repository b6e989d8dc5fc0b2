// The boss parade, the list of the boss challenge and the boss preview.
#include "game/levelflow/BossPreviewLayer.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/PrepareLayer.h"
#include "shots/Studio.h"

namespace playtest {
namespace {

void shootParade(Studio& studio) {
    userData().firstShowBossRush = false;
    const BossRushLayer* parade = runningScene()->add<BossRushLayer>();
    studio.runFor(1);
    studio.shoot("parade");
    // `current` counts from 0, so the last boss is up when current + 1 equals BossLevelCount.
    studio.await(
        "the last boss", [parade] { return parade->current + 1 == BossLevelCount; }, 20);
    studio.runFor(0.2f);
    studio.shoot("parade_last");
}

void shootList(Studio& studio) {
    userData().completeLevel[0] = 15;
    // Four bosses beaten make the fifth the next one, which is the level that the popup below
    // prepares.
    userData().bossComLevel = 4;
    g_GameInfo.mode = BossChallengeMode;
    studio.showScene<ChooseLevelScene>();
    studio.runFor(1);
    studio.shoot("list");
    g_GameInfo.level = 5;
    runningScene()->add<PrepareLayer>({.z = ChooseLevelScene::LevelPopupZ});
    studio.runFor(1);
    studio.shoot("prepare");
}

// The mode is set before the scene is built. Showing the scene anew also keeps the popup of the
// shot before out of this one.
void shootPreview(Studio& studio, GameMode mode, int level, std::string_view name) {
    g_GameInfo.mode = mode;
    studio.showScene<ChooseLevelScene>().add<BossPreviewLayer>({.z = ChooseLevelScene::LevelPopupZ}, level);
    studio.runFor(1);
    studio.shoot(name);
}

// The parade comes first, as it is laid over the scene that the launch leaves; the others show a
// scene themselves.
const ShotArea BossScreens("boss_screens", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    shootParade(studio);
    shootList(studio);
    shootPreview(studio, BossChallengeMode, 11, "preview_challenge");
    shootPreview(studio, CampaignMode, 28, "preview_campaign");
});

} // namespace
} // namespace playtest
