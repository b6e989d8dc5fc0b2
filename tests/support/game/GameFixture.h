// The GoogleTest fixtures of the game's tests.
#pragma once

#include "support/Fixtures.h"
#include "support/game/GameHost.h"

namespace support {

/// Nothing is launched yet, so a test can first choose its settings, its clock and its save.
class UnlaunchedGameFixture : public HostFixture, public GameHost {};

/// The game runs, in an empty scene, for a new player who is past the tutorial. A test may change `userData()` and
/// `g_GameInfo` and then show a scene or add a layer, or launch again.
class GameFixture : public UnlaunchedGameFixture {
protected:
    GameFixture() { launchSkippingLoading(tutoredSave()); }
};

} // namespace support
