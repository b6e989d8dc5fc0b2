// The GoogleTest fixture of tests that need a whole battle.
#pragma once

#include "game/battle/FightLayer.h"
#include "game/battle/FightMenuLayer.h"
#include "game/battle/FightScene.h"
#include "game/enemies/EnemyLayer.h"
#include "game/player/HeroPlane.h"
#include "support/game/GameFixture.h"

namespace support {

/// Choose the gear in `userData()` and the mode in `g_GameInfo`, then call `startBattle` or `startQuietBattle`.
class BattleFixture : public GameFixture {
protected:
    /// The level's script stands still, and the fighter has flown in to (360, 200) and holds its fire.
    void startQuietBattle(int level = 2) {
        startBattle(level);
        enemies().unscheduleUpdate();
        hero().stopShootBullet();
        runFor(0.6f);
    }

    static FightLayer& fight() { return *the<FightScene>().fightLayer; }
    static FightMenuLayer& hud() { return the<FightMenuLayer>(); }
    static HeroPlane& hero() { return *fight().heroPlane; }
    static EnemyLayer& enemies() { return *fight().enemyLayer; }
};

} // namespace support
