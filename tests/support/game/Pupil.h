// A beginner who does what the tutorial says, by touches alone.
#pragma once

#include "support/HeadlessHost.h"

namespace support {

/// Does the next obvious thing, on the map, its screens or in a battle, and lets a moment pass.
void followTutorial(HeadlessHost& host);

} // namespace support
