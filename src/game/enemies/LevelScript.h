// The rows of a level script (docs/levels.md), and the places where they come in.
#pragma once

#include "game/game.h"

#include <string>
#include <vector>

namespace belmivo {

/// A request for one formation.
struct QueueInfo {
    int type = 0;
    int count = 0;
    int enemyId = 0;
    int appearPos = 0;
    int dropId2 = 0;
    int dropNum2 = 0;
    int shooterVariant = 0;
    float speed = 0;        ///< units per tick for straight flights; a time factor for curves
    float shooterDelay = 0; ///< seconds more for each member
    float bulletSpeed = 0;  ///< units per tick
};

struct levelInfo {
    float time = 0; ///< seconds into the battle
    int enemyId = 0;
    int appearPos = 0;
    int formationType = 0; ///< negative for a single enemy, a mid-boss or the boss
    int count = 0;
    float speed = 0;
    int shooterVariant = 0;
    float shooterDelay = 0;
    std::string secondDrop; ///< a one-digit pick-up id, a separator, and how many
    float bulletSpeed = 0;

    bool isFormation() const { return formationType >= 0; }
    int dropId2() const;
    int dropNum2() const;
    QueueInfo queueInfo() const;
};

/// Throws a DataError that names the file and the row when the script cannot be played.
std::vector<levelInfo> readLevelScript(const std::string& file);
/// The boss in the script's last row. Throws a DataError when that is no boss.
int readScriptBoss(const std::string& file);

} // namespace belmivo
