/*
 * Turns one row of the enemy table into an `EnemyStats`, converting whole-number columns to float
 * where the struct needs it and splitting the drop column into id, number and chance.
 */
#include "game/enemies/EnemyTable.h"

#include "game/foundation/UserDataManager.h"

namespace belmivo {
EnemyStats readEnemyStats(int id) {
    const CSVParser::Row row = userDataManager().getEnemyDataById(id);
    std::vector<int> drop = row.intsAt(EnemyColumn::Drop);
    if (drop.size() > 3)
        throw DataError(row.source, "a drop has at most three numbers");
    // Pads a short list with zeros, so the three reads below stay in range: 7 and 2 become 7, 2,
    // 0, and an empty list three zeros.
    drop.resize(3);

    return {.hp = static_cast<float>(row.intAt(EnemyColumn::Hp)),
            .attack = static_cast<float>(row.intAt(EnemyColumn::Attack)),
            .defence = static_cast<float>(row.intAt(EnemyColumn::Defence)),
            .attribute = row.intAt(EnemyColumn::Attribute),
            .attributeAttack = row.floatAt(EnemyColumn::AttributeAttack),
            .attributeDefence = row.floatAt(EnemyColumn::AttributeDefence),
            .score = row.intAt(EnemyColumn::Score),
            .dropId = drop[0],
            .dropNum = drop[1],
            .dropChance = drop[2],
            .pictureId = row.intAt(EnemyColumn::Picture),
            .shootInterval = row.floatAt(EnemyColumn::ShootInterval)};
}

} // namespace belmivo
