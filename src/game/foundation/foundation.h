// The services that nearly every screen and battle object uses.
#pragma once

#include "game/foundation/GameInfo.h"
#include "game/foundation/GameSound.h"
#include "game/foundation/GameUIHelp.h"
#include "game/foundation/Notifications.h"
#include "game/foundation/Texts.h"
#include "game/foundation/UserDataManager.h"
