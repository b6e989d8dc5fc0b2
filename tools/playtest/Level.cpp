// One battle, flown by the pilot.
#include "Commands.h"
#include "Trial.h"
#include "pilot/Pilot.h"

namespace playtest {

// Starts the battle from the save that saveBefore supplies, lets the pilot play it to its outcome
// and reports the figures. A lost battle is a result like any other: nothing here calls fail for
// it. Times are rounded, so 61.5 seconds become 62.
void playLevel(const HostSettings& settings, Report& report, Battle battle, bool idle) {
    Trial trial(settings, report);
    launchBattle(trial, battle, saveBefore(trial, battle));
    const Outcome outcome = Pilot(trial, {.idle = idle}).finish();
    report.add("result", outcome.won ? "won" : "lost");
    report.add("seconds", std::lround(outcome.seconds));
    report.add("stars", outcome.stars);
    report.add("hits", outcome.hits);
    report.add("damage", outcome.damage);
    report.add("kills", outcome.kills);
    report.add("enemies", outcome.enemies);
    report.add("diamonds", outcome.diamonds);
    report.add("bombs", outcome.bombs);
    report.add("boss_seconds", std::lround(outcome.bossSeconds));
    report.add("boss_phase", outcome.bossPhase);
}

} // namespace playtest
