// A row of the enemy table as numbers, and what an id's range says about it.
#pragma once

namespace belmivo {

/// As the table has them, before a level's strength is applied.
struct EnemyStats {
    float hp = 0;
    float attack = 0;
    float defence = 0;
    int attribute = 0;
    float attributeAttack = 0;
    float attributeDefence = 0;
    int score = 0;
    int dropId = 0;
    int dropNum = 0;
    int dropChance = 0;
    int pictureId = 0;
    float shootInterval = 0;
};

/// Throws DataError for an unknown id or a row that does not fit.
EnemyStats readEnemyStats(int id);

/// Rows 5001 to 5999 only choose one of the models 2001 to 2999.
constexpr bool isLittleBossModel(int id) {
    return id >= 2001 && id <= 2999;
}
constexpr bool isLittleBossId(int id) {
    return isLittleBossModel(id) || (id >= 5001 && id <= 5999);
}
constexpr bool isBossId(int id) {
    return id >= 3001 && id <= 3999;
}

/// The summoned plane that swells as it is hit.
inline constexpr int SwellingEnemyId = 1031;
/// The missile that is announced by a warning and cannot be shot.
inline constexpr int MissileEnemyId = 1032;

} // namespace belmivo
