/*
 * Puts one battle together: it clears old observers, loads the picture sheets and stacks the
 * background, the play layer and the display. The sheets come before the layers that draw from
 * them. Later the scene only shakes on request and passes the sound of an enemy's death on to the
 * play layer.
 */
#include "game/battle/FightScene.h"

#include "game/battle/FightLayer.h"
#include "game/battle/FightMenuLayer.h"
#include "game/battle/GameBgLayer.h"
#include "game/battle/GuideLayer.h"
#include "game/foundation/foundation.h"

namespace belmivo {

void FightScene::init() {
    // Must come before any observe(), here or in the layers added below, or their new
    // registrations would be wiped out.
    resetNotifications();
    observe(event::SceneShake, &FightScene::shakeScene);
    addRes();
    createGuide();
    // Revive prices go by this count, so each battle starts again from the first price.
    g_GameInfo.revivesUsed = 0;

    add<GameBgLayer>();
    logInfo("create gamebg layer over");
    fightLayer = add<FightLayer>({.at = {columnOffset(), 0}, .tag = FightLayerTag});
    logInfo("create fight layer over");
    add<FightMenuLayer>({.at = {columnOffset(), 0}});
    logInfo("create fight menu layer over");
}

void FightScene::addRes() {
    for (const char* sheet : {"flame.plist",
                              "bullet.plist",
                              "item.plist",
                              "missile_effect.plist",
                              "enemy.plist",
                              "enemy_2.plist",
                              "enemy_bullet.plist",
                              "enemy_boom_effect.plist",
                              "bullet_boom.plist",
                              "game_bg_decorate_1.plist",
                              "game_bg_decorate_2.plist",
                              "game_bg_decorate_3.plist",
                              "game_bg_decorate_4.plist",
                              "game_bg_decorate_5.plist",
                              "boss_bullet.plist",
                              "effect1.plist",
                              "effect2.plist",
                              "effect3.plist",
                              "effect4.plist",
                              "effect5.plist",
                              "assemble_effect.plist"})
        addSheet(sheet);
}

// The overlay is added hidden. It joins the scene before the other layers, but its z of 2 keeps it
// above them.
void FightScene::createGuide() {
    if (userData().guideStep < GuideDone)
        add<GuideLayer>({.z = 2})->hideGuideLayer();
}

// Eight steps of 0.07 seconds, about 0.56 in all. The last scale must be 1, or the scene would
// stay enlarged.
void FightScene::shakeScene() {
    std::vector<Action> pulses;
    for (const float scale : {1.02f, 1.0f, 1.03f, 1.0f, 1.05f, 1.03f, 1.05f, 1.0f})
        pulses.push_back(scaleTo(0.07f, scale));
    run(sequence(std::move(pulses)));
}

// Needs init() to have set fightLayer. Sounds that follow too closely are dropped there.
void FightScene::playLittleEnemyDieSound() {
    fightLayer->playEnemyDieEffect();
}

} // namespace belmivo
