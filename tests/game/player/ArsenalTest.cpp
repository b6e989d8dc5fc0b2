#include "FighterFixture.h"
#include "game/battle/GameWinLayer.h"

namespace support {
namespace {

/// The fighter's model, and the width of the screen.
class Arsenal : public FighterFixture, public testing::WithParamInterface<std::tuple<int, int>> {};

// The weapons are on trial here, not the flying: the fighter cannot be hurt, and just stays under its targets.
TEST_P(Arsenal, ClearsALevelAndItsBoss) {
    const auto [model, width] = GetParam();
    settings.size = {width, 1280};
    launchSkippingLoading(tutoredSave());
    wear({.fighter = 1000 + model, .wingman = model ? 2000 + model : 0, .missile = model ? 3000 + model : 0});
    startBattle(LevelsPerChapter);
    hero().invincible = true;

    bool metBoss = false;
    for (int seconds = 0; !findNode<GameWinLayer>(); ++seconds) {
        ASSERT_LT(seconds, 400);
        metBoss = metBoss || fight().boss;
        if (seconds % 10 == 9 && hero().shooting)
            hero().getBulletUpgradeItem();
        if (seconds > 0)
            hero().setX(enemies().liveEnemies.empty() ? 360
                                                      : std::clamp(enemies().liveEnemies[0]->getX(), 20.0f, 700.0f));
        runFor(1);
        frame();
    }
    EXPECT_TRUE(metBoss);
}

INSTANTIATE_TEST_SUITE_P(EachFighter, Arsenal, testing::Combine(testing::Range(0, 6), testing::Values(720, 960)));

} // namespace
} // namespace support
