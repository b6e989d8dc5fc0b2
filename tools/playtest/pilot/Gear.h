// What a player has by each stage of the game, so that a battle can be tried without playing up to it.
#pragma once

#include "support/game/GameHost.h"

namespace playtest {

struct Battle {
    int level = 1; ///< in the boss challenge, the number of the boss
    int hard = 0;
    bool boss = false;

    bool operator==(const Battle&) const = default;
};

/// The save of a player who has come as far as this battle. Only the very first has the tutorial ahead.
belmivo::UserData saveBefore(const support::GameHost& host, Battle battle);

/// Shows the battle in a game that is running.
void showBattle(support::GameHost& host, Battle battle);

/// Launches the game with that save, and shows the battle. Throws when there is no such battle.
void launchBattle(support::GameHost& host, Battle battle, const belmivo::UserData& save);

} // namespace playtest
