/*
 * Brings the game to a known state for a test: it writes a save, launches, and swaps scenes. The
 * save has to be in the folder before the launch that should use it, and a battle's settings have
 * to be in `g_GameInfo` before its scene is created.
 */
#include "support/game/GameHost.h"

#include "game/Belmivo.h"
#include "game/battle/FightScene.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/HomeLayer.h"

namespace support {
namespace {

constexpr std::string_view SaveFile = "userData.dat";

} // namespace

UserData GameHost::tutoredSave() const {
    UserData record = newUserData(getClock());
    record.guideStep = GuideDone;
    return record;
}

void GameHost::writeSave(const UserData& record) const {
    saves.write(SaveFile, toBytes(record));
}

UserData GameHost::readSave() const {
    const auto [record, faults] = parseUserData(saves.read(SaveFile).value_or(""), {});
    if (!faults.empty())
        throw DataError(SaveFile, faults.front());
    return record;
}

void GameHost::launchGame() {
    launch(createApplication());
}

void GameHost::launchToHome() {
    launchGame();
    awaitNode<HomeLayer>();
}

void GameHost::launchSkippingLoading() {
    launchGame();
    showScene<Scene>();
}

void GameHost::launchSkippingLoading(const UserData& record) {
    // `launch` would quit the running game too, but only after the record is written. Quitting
    // first means that nothing written on the way out can replace it.
    quit();
    writeSave(record);
    launchSkippingLoading();
}

void GameHost::startBattle(int level, float strength) {
    // The reset comes first, or it could undo the level and strength set below.
    ChooseLevelScene::resetGameInfo();
    g_GameInfo.level = level;
    g_GameInfo.enemyStrength = strength;
    showScene<FightScene>();
}

} // namespace support
