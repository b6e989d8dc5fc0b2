#include "game/Belmivo.h"
