// The headless host with the game on it.
#pragma once

#include "game/game.h"
#include "support/HeadlessHost.h"

namespace support {

class GameHost : public virtual HeadlessHost {
public:
    /// Starts the game as a player does: at the splash, with what the save folder holds.
    void launchGame();
};

} // namespace support
