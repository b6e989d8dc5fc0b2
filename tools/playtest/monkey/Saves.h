// Saves that a player could have, from every stage of the game.
#pragma once

#include "monkey/Dice.h"
#include "support/game/GameHost.h"

namespace playtest {

/// At the given step of the tutorial; for GuideDone, anywhere after it.
belmivo::UserData randomSave(const support::GameHost& host, Dice& dice, int guideStep);

} // namespace playtest
