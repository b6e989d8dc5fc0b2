#include "game/levelflow/ChooseLevelScene.h"
#include "support/game/GameFixture.h"

#include <random>

namespace support {
namespace {

class DamagedSave : public UnlaunchedGameFixture {};

// Small wrong numbers are the dangerous ones: many pass the check of their field, and then meet the screens.
TEST_F(DamagedSave, StillLeadsToTheMapAndIntoABattle) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 12; ++trial) {
        std::string bytes = toBytes(tutoredSave());
        for (int damage = 0; damage < 150; ++damage)
            bytes[random() % (bytes.size() / 4) * 4] = static_cast<char>(random() % 6);
        bytes.resize(trial % 2 ? bytes.size() : random() % bytes.size());
        saves.write("userData.dat", bytes);

        launchToHome();
        EXPECT_EQ(takeProblems("was damaged"), 1);
        showScene<ChooseLevelScene>();
        runFor(2);
        startBattle();
        runFor(2);
    }
}

} // namespace
} // namespace support
