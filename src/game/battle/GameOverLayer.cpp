/*
 * Settles a lost battle before showing it: the kills and the tutorial's step are saved first, then
 * the banner plays and its end leaves the battle.
 */
#include "game/battle/GameOverLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "game/battle/BattleDialog.h"
#include "game/foundation/foundation.h"

namespace belmivo {

void GameOverLayer::init() {
    GameUIHelp::addMask(this);
    userData().killedTotal += g_GameInfo.enemiesKilled;
    // A defeat in the second tutorial battle still moves the tutorial on, so the player need not
    // win it.
    if (userData().guideStep == GuideSecondBattle)
        userData().guideStep = GuideUpgrade;
    userDataManager().saveUserData();

    auto* banner =
        add<Skeleton>({.at = visibleSize().at(0.5f, 0.656f)}, "spine/game_lose.json", "spine/game_over_effect.atlas");
    banner->setSkin(languageSkin());
    banner->play("animation").onComplete(leaveBattle);
}

void GameOverLayer::createMaskLayer() {
    GameUIHelp::addDesignMask(this)->listen({.ended = [](const Touch&) { leaveBattle(); }, .swallows = true});
}

} // namespace belmivo
