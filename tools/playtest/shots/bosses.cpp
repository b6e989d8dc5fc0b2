// Every boss in battle: in both phases, and with its parts shot off.
#include "game/battle/FightLayer.h"
#include "game/battle/FightScene.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/enemies/EnemyLayer.h"
#include "game/player/HeroPlane.h"
#include "shots/Studio.h"

namespace playtest {
namespace {

/// The seconds into each phase at which a boss shows its signature attack.
struct Portrait {
    // Also begins the name of each shot, as in 3001_phase_1.
    int type;
    int level;
    // Counted from when the boss is no longer suspended, not from its arrival.
    float first;
    float second;
};

constexpr Portrait Portraits[] = {
    {3014, 1, 2.9f, 5.2f},  {3001, 3, 3.8f, 11.2f},  {3002, 6, 4.2f, 7.1f},  {3003, 9, 7.8f, 9.6f},
    {3004, 12, 4.3f, 6.9f}, {3005, 15, 8.8f, 14.5f}, {3006, 18, 6.3f, 5.4f}, {3007, 21, 4.7f, 3.0f},
    {3008, 24, 3.0f, 3.6f}, {3009, 27, 4.9f, 10.4f}, {3010, 30, 2.4f, 5.3f}, {3011, 33, 1.4f, 3.0f},
    {3012, 36, 8.3f, 1.7f}, {3013, 39, 10.0f, 3.4f},
};

/// The level's script stands still, and nothing collides.
Boss& summon(Studio& studio, const Portrait& portrait) {
    studio.startBattle(portrait.level);
    FightLayer& fight = *the<FightScene>().fightLayer;
    fight.unscheduleUpdate();
    fight.enemyLayer->unscheduleUpdate();
    studio.runFor(1);
    fight.addBoss(portrait.type);
    return *fight.boss;
}

// Takes the boss through its life in order: the first phase, the second once the first's health is
// gone, then without its parts. Only the last boss of the table also gets its warning and its end.
void shootBoss(Studio& studio, const Portrait& portrait) {
    Boss& boss = summon(studio, portrait);
    // Compares addresses, so `portrait` must refer to the table's own entry; a copy would never
    // count as the last.
    const bool isLast = &portrait == std::end(Portraits) - 1;
    const auto shootAfter = [&](float seconds, std::string_view name) {
        studio.runFor(seconds);
        studio.shoot(fmt::format("{}_{}", portrait.type, name));
    };
    const auto shootPhase = [&](float seconds, std::string_view name) {
        studio.await("the boss's attack", [&boss] { return !boss.suspended; });
        the<HeroPlane>().stopShootBullet();
        // A quarter of what it has, so the boss is wounded but lives on through the phase.
        boss.setHarm(boss.hp / 4);
        shootAfter(seconds, name);
    };

    if (isLast)
        shootAfter(1.2f, "warning");
    shootPhase(portrait.first, "phase_1");
    // Harm of all that is left ends the first phase; the same call further down, in the second
    // phase, ends the boss.
    boss.setHarm(boss.hp);
    shootPhase(portrait.second, "phase_2");
    // Parts without width are passed over; each of the others takes harm equal to its own hp.
    for (BossBulletEmit* part : boss.emitters)
        if (part->getRect().width > 0)
            part->setHarm(part->hp);
    shootAfter(2.5f, "broken");
    if (isLast) {
        boss.setHarm(boss.hp);
        shootAfter(1.1f, "dying");
        // This wait adds to the one before: 3.3 seconds after the final blow.
        shootAfter(2.2f, "end");
    }
}

const ShotArea Bosses("bosses", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    for (const Portrait& portrait : Portraits)
        shootBoss(studio, portrait);
});

} // namespace
} // namespace playtest
