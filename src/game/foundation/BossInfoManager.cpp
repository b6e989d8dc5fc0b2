/*
 * Turns the boss table into one list of numbers per header name, so that a position in the "id"
 * list marks the same boss in the others. Names and descriptions come from the dictionary, under a
 * key that holds the id.
 */
#include "game/foundation/BossInfoManager.h"

#include "game/foundation/Texts.h"

namespace belmivo {

void BossInfoManager::initInfoData() {
    const CSVParser::Csv& table = loadTable("data/boss.csv");
    for (std::size_t row = 1; row < table.size(); ++row) {
        // A row with more cells than the header throws DataError, because table[0] lacks that
        // column.
        for (std::size_t column = 0; column < table[row].size(); ++column)
            columns[table[0][column]].push_back(table[row].intAt(column));
    }
}

int BossInfoManager::lookUp(std::string_view column, int id) const {
    const auto ids = columns.find("id");
    const auto values = columns.find(column);
    if (ids == columns.end() || values == columns.end())
        return 0;
    // An unknown id gives the length of the id list, which fails the check below and so yields 0.
    const auto index = std::ranges::find(ids->second, id) - ids->second.begin();
    return index < std::min(std::ssize(ids->second), std::ssize(values->second)) ? values->second[index] : 0;
}

std::string BossInfoManager::getBossName(int id) const {
    return localized(BossInfoDictionary, "boss_name_[%d]", id);
}

std::string BossInfoManager::getBossDes(int id) const {
    return localized(BossInfoDictionary, "boss_des_[%d]", id);
}

} // namespace belmivo
