// The commands of playtest. An exception that leaves one fails it.
#pragma once

#include "Report.h"
#include "pilot/Gear.h"
#include "support/HeadlessHost.h"

namespace playtest {

/// One battle, with the gear that a player has by then and no revive.
void playLevel(const support::HostSettings& settings, Report& report, Battle battle, bool idle);

/// From a new save to the end of everything, or of that many chapters, by touches alone. Prints the curve.
void playCampaign(const support::HostSettings& settings, Report& report, std::optional<int> chapters);

/// Random taps, drags, backgrounding and relaunches for that many minutes of game time. Prints the screens reached.
void playMonkey(const support::HostSettings& settings, Report& report, int minutes);

/// A PNG of every screen of the named areas, or of all when none is named.
void takeShots(const support::HostSettings& settings, Report& report, const std::string& folder,
               const std::vector<std::string>& areas);

/// Many moving sprite nodes, against the same quads in a bare GL loop.
void benchSprites(const support::HostSettings& settings, Report& report);

/// The heaviest battles, through the real renderer. Each figure is the worst among them.
void benchBattle(const support::HostSettings& settings, Report& report);

} // namespace playtest
