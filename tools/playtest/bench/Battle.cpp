// What the heaviest battles cost, drawn on every tick.
#include "Commands.h"
#include "Trial.h"
#include "bench/Samples.h"
#include "game/battle/FightMenuLayer.h"
#include "game/player/HeroPlane.h"
#include "pilot/Pilot.h"

#include <sys/resource.h>

namespace playtest {
namespace {

struct Load {
    Battle battle;
    int model; ///< of all four kinds of equipment
};

constexpr int Hardest = DifficultyCount - 1;
constexpr int BombTicks = 20 * 60;

/// No one battle is the heaviest in every way. These came out on top among all battles with all five sets of gear.
constexpr Load HeaviestLoads[]{
    {{21, Hardest, false}, 5}, // pixels filled
    {{11, Hardest, true}, 3},  // draw calls
    {{8, Hardest, true}, 3},   // nodes and hits
};

/// The 99th percentiles of one battle.
struct Cost {
    double tick = 0; ///< milliseconds, the pilot's thinking included
    double frame = 0;
    double draws = 0;
};

UserData saveFor(const Trial& trial, const Load& load) {
    UserData save = saveBefore(trial, load.battle);
    const std::array wornIds{&save.curArmouredId, &save.curWingmanId, &save.curMissileId, &save.curShieldId};
    for (int kind = 0; kind < EquipmentKindCount; ++kind) {
        *wornIds[kind] = save.owned[kind].ownedIds[0] = equipmentId(kind + 1, load.model);
        save.owned[kind].ownedStars[0] = MaxStars;
    }
    return save;
}

/// More than any player gets: a fighter that stays whole, a rampage without end, and bombs for free.
void pamper(HeroPlane& fighter, FightMenuLayer& hud, int step) {
    if (!fighter.shooting)
        return;
    fighter.hp = fighter.maxHp;
    if (fighter.rampageLeft < 0.5f)
        fighter.getRampageItem();
    if (step % BombTicks == 0 && hud.skillButton->isVisible() && hud.skillButton->isEnabled()) {
        ++userData().skillNum;
        hud.clickSkillBtn();
    }
}

Cost measure(Trial& trial, const Load& load) {
    trial.quit();
    trial.writeSave(saveFor(trial, load));
    trial.launchToHome(); // so that all that a real launch loads is in memory
    showBattle(trial, load.battle);

    HeroPlane& fighter = the<HeroPlane>();
    FightMenuLayer& hud = the<FightMenuLayer>();
    Pilot pilot(trial, {});
    Samples ticks, frames, draws;
    for (bool undecided = true; undecided;) {
        pamper(fighter, hud, ticks.count());
        frames.time([&] {
            ticks.time([&] { undecided = pilot.step(); });
            const DrawList& frame = trial.frame();
            draws.add(static_cast<double>(frame.runs.size()));
            trial.renderer().draw(frame);
            trial.renderer().finish();
        });
    }

    const Cost cost{ticks.quantile(0.99), frames.quantile(0.99), draws.quantile(0.99)};
    fmt::print("{} {}, gear {}: {} frames, median {:.2f} ms; 99 % within {:.2f} ms, tick {:.3f} ms, {} draws\n",
               load.battle.boss ? "boss" : "level", load.battle.level, load.model, frames.count(), frames.quantile(0.5),
               cost.frame, cost.tick, cost.draws);
    return cost;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

void benchBattle(const HostSettings& settings, Report& report) {
    Trial trial(rendered(settings), report);
    Cost worst;
    for (const Load& load : HeaviestLoads) {
        const Cost cost = measure(trial, load);
        worst = {std::max(worst.tick, cost.tick), std::max(worst.frame, cost.frame), std::max(worst.draws, cost.draws)};
    }
    report.add("tick_p99_ms", worst.tick);
    report.add("frame_p99_ms", worst.frame);
    report.add("draws_p99", std::lround(worst.draws));
    report.add("peak_mb", peakMegabytes());
}

} // namespace playtest
