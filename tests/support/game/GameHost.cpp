#include "support/game/GameHost.h"

#include "game/Belmivo.h"

namespace support {

void GameHost::launchGame() {
    launch(belmivo::createApplication());
}

} // namespace support
