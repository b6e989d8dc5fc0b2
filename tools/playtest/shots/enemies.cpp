// Every enemy plane with its flames and shots, every mid-boss firing, and the planes that a boss summons.
#include "game/battle/FightLayer.h"
#include "game/battle/FightScene.h"
#include "game/bosses/Boss.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyLayer.h"
#include "game/player/HeroPlane.h"
#include "shots/Studio.h"

namespace playtest {
namespace {

/// A level's background with no script and no collisions.
EnemyLayer& emptyField(Studio& studio) {
    // Level and strength are set by hand before the scene is made, as startBattle is not used
    // here. Each call shows a new scene, so planes from an earlier one are not in the way.
    g_GameInfo.level = 2;
    g_GameInfo.enemyStrength = 1;
    FightLayer& fight = *studio.showScene<FightScene>().fightLayer;
    fight.unscheduleUpdate();
    fight.enemyLayer->unscheduleUpdate();
    return *fight.enemyLayer;
}

void shootPlanes(Studio& studio) {
    constexpr int PlanesPerShot = 14;
    // Three shots of 14 planes, starting at 1001, 1015 and 1029, end exactly at 1042.
    for (int first = 1001; first <= 1042; first += PlanesPerShot) {
        EnemyLayer& layer = emptyField(studio);
        for (int i = 0; i < PlanesPerShot; ++i) {
            Enemy* plane = layer.addEnemy(first + i);
            // Four to a row from the top left: for i = 13 that is column 1 of row 3, at (270,
            // 410).
            plane->setPosition({90 + 180 * (i % 4), 1070 - 220 * (i / 4)});
            plane->createLittleEnemyBulletShooter(2, 0, 2);
        }
        // Only the last group, with 1029 + 14 = 1043, passes 1032 and is shot sooner.
        studio.runFor(first + PlanesPerShot > 1032 ? 0.9f : 2.1f);
        studio.shoot(fmt::format("planes_{}", first));
    }
}

/// Each is shown at the first moment when it has the most bullets in the air.
void shootMidBosses(Studio& studio) {
    // Each model plays twice: a rehearsal of 12 seconds finds the tick with the most bullets, then
    // a second entry runs to just after it. This relies on both runs going alike, so both have to
    // enter the same way.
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
            // Strictly more, so that of equal peaks the first is kept: counts of 3, 8, 8 give the
            // second tick.
            if (rehearsal.liveEnemyBullets.size() > most) {
                most = rehearsal.liveEnemyBullets.size();
                moment = ticks;
            }
        }
        // `rehearsal` must not be used from here on, as enter shows a new scene.
        Enemy* midBoss = enter().liveEnemies.front();
        midBoss->beHit(midBoss->hp / 3);
        studio.tick(moment + 3);
        studio.shoot(fmt::format("midboss_{}", model));
    }
}

/// Mid-boss 2006's single laser, then its pair.
void shootStandingLasers(Studio& studio) {
    EnemyLayer& layer = emptyField(studio);
    layer.sendRow({.enemyId = 2006, .formationType = -1, .secondDrop = "0|0"});
    the<HeroPlane>().stopShootBullet();
    for (const std::size_t count : {1, 2}) {
        studio.await("the lasers", [&] { return layer.liveEnemyBullets.size() == count; });
        studio.shoot(fmt::format("laser_{}", count));
    }
}

/// The three kinds of launch, over the carrier that makes them.
void shootSummonedPlanes(Studio& studio) {
    EnemyLayer& layer = emptyField(studio);
    the<FightLayer>().addBoss(3011);
    studio.await("the hangars", [&] { return !layer.liveEnemies.empty(); });
    the<HeroPlane>().stopShootBullet();
    const auto shootAfter = [&](float seconds, std::string_view name) {
        studio.runFor(seconds);
        studio.shoot(fmt::format("summoned_{}", name));
    };
    shootAfter(0.6f, "hangars");
    shootAfter(3.3f, "dive");

    // The carrier is halted and the field emptied, so that the remaining shots show the two planes
    // posted next and not earlier launches.
    the<FightLayer>().boss->pauseAll();
    layer.clearEnemys();
    post(event::ClearBossBullet);
    post(event::AutoPlane, std::vector{1062, 0, 0, 1});
    post(event::AutoPlane, std::vector{1063, 0, 0, 0});
    // The waits add up: these shots come 0.25, 0.75 and 7.65 seconds after the posts.
    shootAfter(0.25f, "appearing");
    shootAfter(0.5f, "ambush");
    shootAfter(6.9f, "spawn_diving");
}

const ShotArea Enemies("enemies", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    shootPlanes(studio);
    shootStandingLasers(studio);
    shootSummonedPlanes(studio);
    // Has to come last, as the explosion below is made by clearing the mid-boss that its final
    // round leaves on the field.
    shootMidBosses(studio);
    EnemyLayer::current()->clearEnemys();
    studio.runFor(0.2f);
    studio.shoot("explosion");
});

} // namespace
} // namespace playtest
