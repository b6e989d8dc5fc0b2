// Every enemy plane with its flames and shots, and every mid-boss firing.
#include "game/battle/FightLayer.h"
#include "game/battle/FightScene.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLayer.h"
#include "shots/Studio.h"

namespace playtest {
namespace {

/// A level's background with no script and no collisions.
EnemyLayer& emptyField(Studio& studio) {
    g_GameInfo.level = 2;
    g_GameInfo.enemyStrength = 1;
    FightLayer& fight = *studio.showScene<FightScene>().fightLayer;
    fight.unscheduleUpdate();
    fight.enemyLayer->unscheduleUpdate();
    return *fight.enemyLayer;
}

void shootPlanes(Studio& studio) {
    constexpr int PlanesPerShot = 14;
    for (int first = 1001; first <= 1042; first += PlanesPerShot) {
        EnemyLayer& layer = emptyField(studio);
        for (int i = 0; i < PlanesPerShot; ++i) {
            Enemy* plane = layer.addEnemy(first + i);
            plane->setPosition({90 + 180 * (i % 4), 1070 - 220 * (i / 4)});
            plane->createLittleEnemyBulletShooter(2, 0, 2);
        }
        studio.runFor(first + PlanesPerShot > 1032 ? 0.9f : 2.1f);
        studio.shoot(fmt::format("planes_{}", first));
    }
}

/// Each is shown at the first moment when it has the most bullets in the air.
void shootMidBosses(Studio& studio) {
    for (int model = 2001; model <= 2014; ++model) {
        const auto enter = [&]() -> EnemyLayer& {
            EnemyLayer& layer = emptyField(studio);
            layer.sendRow({.enemyId = model, .formationType = -1, .secondDrop = "0|0"});
            return layer;
        };
        const EnemyLayer& rehearsal = enter();
        std::size_t most = 0;
        int moment = 0;
        for (int ticks = 1; ticks <= 12 * 60; ++ticks) {
            studio.tick();
            if (rehearsal.liveEnemyBullets.size() > most) {
                most = rehearsal.liveEnemyBullets.size();
                moment = ticks;
            }
        }
        Enemy* midBoss = enter().liveEnemies.front();
        midBoss->beHit(midBoss->hp / 3);
        studio.tick(moment + 3);
        studio.shoot(fmt::format("midboss_{}", model));
    }
}

const ShotArea Enemies("enemies", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    shootPlanes(studio);
    shootMidBosses(studio);
    EnemyLayer::current()->clearEnemys();
    studio.runFor(0.2f);
    studio.shoot("explosion");
});

} // namespace
} // namespace playtest
