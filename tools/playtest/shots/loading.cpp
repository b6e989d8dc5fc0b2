// The splash and the loading screen.
#include "shots/Studio.h"

namespace playtest {
namespace {

const ShotArea Loading("loading", [](Studio& studio) {
    studio.launchGame();
    studio.shoot("splash");
    studio.runFor(4);
    studio.shoot("progress");
});

} // namespace
} // namespace playtest
