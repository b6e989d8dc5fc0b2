/*
 * Turns the rows of a level table into typed records and stops at the first row that cannot be
 * played. Checking happens while reading, so a caller gets either the complete list or an
 * exception. The pick-up text stays unsplit in the record until queueInfo asks the two drop
 * getters for its parts.
 */
#include "game/enemies/LevelScript.h"

#include "game/enemies/EnemyTable.h"
#include "game/foundation/Csv.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/UserDataManager.h"

namespace belmivo {
namespace {

// The names serve as cell indexes, so their order is the column order: Time is cell 0 and
// BulletSpeed is cell 9.
enum Column { Time, EnemyId, AppearPos, Formation, Count, Speed, Variant, ShooterDelay, SecondDrop, BulletSpeed };

/// The formations whose timing is a distance divided by the speed.
bool dividesBySpeed(int formation) {
    return formation == 0 || formation == 10 || formation == 11 || (formation >= 13 && formation <= 15);
}

/// Empty for a row that can be played.
std::string faultOf(const levelInfo& row) {
    if (userDataManager().getEnemyDataById(row.enemyId).empty())
        return fmt::format("no enemy has the id {}", row.enemyId);
    // Written as a negation so that a NaN speed fails as well.
    if (dividesBySpeed(row.formationType) && !(row.speed > 0))
        return fmt::format("formation {} needs a speed above 0", row.formationType);
    // A plain single enemy may leave the cell empty; its drop id and number then read as 0.
    if ((row.isFormation() || isLittleBossId(row.enemyId)) && row.secondDrop.size() < 2)
        return "the second drop must look like 0|0";
    return {};
}

} // namespace

int levelInfo::dropId2() const {
    return std::atoi(secondDrop.substr(0, 1).c_str());
}

int levelInfo::dropNum2() const {
    // Skips the digit and the separator: "3|12" gives 12, while "3|" is too short and gives 0.
    return secondDrop.size() > 2 ? std::atoi(secondDrop.c_str() + 2) : 0;
}

QueueInfo levelInfo::queueInfo() const {
    // Positional, so the values must keep the order of QueueInfo's fields.
    return {formationType, count,          enemyId, appearPos,    dropId2(),
            dropNum2(),    shooterVariant, speed,   shooterDelay, bulletSpeed};
}

std::vector<levelInfo> readLevelScript(const std::string& file) {
    const CSVParser::Csv& levelTable = loadTable(file);
    std::vector<levelInfo> rows;
    for (std::size_t index = 1; index < levelTable.size(); ++index) {
        const CSVParser::Row& cells = levelTable[index];
        rows.push_back({.time = cells.floatAt(Time),
                        .enemyId = cells.intAt(EnemyId),
                        .appearPos = cells.intAt(AppearPos),
                        .formationType = cells.intAt(Formation),
                        .count = cells.intAt(Count),
                        .speed = cells.floatAt(Speed),
                        .shooterVariant = cells.intAt(Variant),
                        .shooterDelay = cells.floatAt(ShooterDelay),
                        .secondDrop = cells[SecondDrop],
                        .bulletSpeed = cells.floatAt(BulletSpeed)});
        if (const std::string fault = faultOf(rows.back()); !fault.empty())
            throw DataError(cells.source, fault);
    }
    return rows;
}

int readScriptBoss(const std::string& file) {
    const CSVParser::Csv& script = loadTable(file);
    return GameSkeletonCache::readBossType(script[script.size() - 1], EnemyId);
}

} // namespace belmivo
