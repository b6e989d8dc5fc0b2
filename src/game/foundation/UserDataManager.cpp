/*
 * Keeps the player's record in memory, loads and saves it, and answers queries from it and from
 * two tables. init must run before any table look-up, because it sets the table pointers. Loading
 * also decides whether the save file may be written: fileIsProtected turns saveUserData into a
 * no-op when the old file could be neither read nor set aside. Of the methods that change the
 * record, upgradeEqumentStar saves at once, while setGetGiftTime and addOfKind leave saving to the
 * caller.
 */
#include "game/foundation/UserDataManager.h"

#include "engine/files/Files.h"

#include <fmt/format.h>

#include <numeric>

namespace belmivo {

namespace {

constexpr std::string_view SaveFile = "userData.dat";
constexpr std::string_view DamagedSaveFile = "userData.dat.bad";
constexpr std::string_view EquipmentTable = "data/shujubiao.csv";
constexpr std::string_view EnemyTable = "data/enemy.csv";
constexpr int GiftCount = 4;

// An unknown id still yields a row: it has the header but no cells, and a label that names the
// file and the id.
CSVParser::Row rowById(const CSVParser::Csv& table, std::string_view file, int id) {
    if (const CSVParser::Row* row = table.findRow(id))
        return *row;
    return {&table.header, {}, fmt::format("{}, unknown id {}", file, id)};
}

} // namespace

void UserDataManager::init() {
    loadUserData();
    equipmentTable = &loadTable(EquipmentTable);
    enemyTable = &loadTable(EnemyTable);
}

void UserDataManager::loadUserData() {
    // Set first, because every path below needs it: it is the whole record if the file is absent
    // or unreadable, and the source of replacements if it is damaged.
    userData = newUserData(wallClock());
    // One byte more than a record tells a longer file, however long it is.
    const SavedFile file = readSavedFile(SaveFile, sizeof(UserData) + 1);
    if (file.status == SavedFile::Absent)
        return saveUserData();
    // Unreadable does not mean damaged: the contents may be intact, so nothing may overwrite them.
    if (file.status == SavedFile::Unreadable) {
        fileIsProtected = true;
        return logWarning("{} cannot be read; it is left alone, and this game is not saved", SaveFile);
    }

    const auto [record, faults] = parseUserData(file.bytes, userData);
    userData = record;
    if (faults.empty())
        return;
    // The damaged file must be set aside before the save below replaces it. If that fails,
    // fileIsProtected is set in time to make that save do nothing.
    const auto kept = keepSavedFile(SaveFile, DamagedSaveFile);
    logWarning("{} was damaged ({}); {}", SaveFile, fmt::join(faults, ", "),
               kept ? fmt::format("it is kept as {}", *kept) : "it is left alone, and this game is not saved");
    fileIsProtected = !kept;
    saveUserData();
}

void UserDataManager::saveUserData() {
    if (!fileIsProtected)
        writeSavedFile(SaveFile, toBytes(userData));
}

int UserDataManager::getAllLevelStarNum() const {
    int total = 0;
    for (const auto& stars : userData.levelStars)
        total = std::accumulate(std::begin(stars), std::end(stars), total);
    return total;
}

int UserDataManager::getEquipmentLevelByType(int kind) const {
    switch (kind) {
    case ArmouredKind:
        return userData.equLevel[AttackTrack];
    case WingmanKind:
        return userData.equLevel[WingmanTrack];
    case MissileKind:
        return userData.equLevel[MissileTrack];
    // ShieldKind ends up here, and so does any unknown kind.
    default:
        return userData.equLevel[DefenceTrack];
    }
}

// Gifts are numbered from 1. A number outside 1 to 4 reads the time of gift 4, whereas
// setGetGiftTime ignores it.
std::int64_t UserDataManager::getGiftPurchseTime(int gift) const {
    return userData.giftTime[(gift >= 1 && gift <= GiftCount ? gift : GiftCount) - 1];
}

void UserDataManager::setGetGiftTime(int gift) {
    if (gift >= 1 && gift <= GiftCount)
        userData.giftTime[gift - 1] = wallClock();
}

// Ids and stars are parallel arrays, so the slot found in one indexes the other. The pointer leads
// into userData, and writing through it changes the record. Kinds above ShieldKind are looked up
// among the shields; null means not owned.
std::int32_t* UserDataManager::findStars(int id) {
    const int kind = std::min<int>(equipmentKind(id), ShieldKind);
    if (kind < ArmouredKind || id == equipmentId(kind, 0))
        return nullptr;
    auto& [ids, stars] = userData.owned[kind - 1];
    const auto slot = std::ranges::find(ids, id);
    return slot == ids.end() ? nullptr : &stars[slot - ids.begin()];
}

// Gives 0 both for a piece without stars and for one that is not owned.
int UserDataManager::getEqumentReallyStar(int id) {
    const std::int32_t* stars = findStars(id);
    return stars ? *stars : 0;
}

void UserDataManager::upgradeEqumentStar(int id) {
    if (std::int32_t* stars = findStars(id))
        ++*stars;
    saveUserData();
}

// Takes the first empty slot. Nothing changes if all slots are full or the piece is already owned;
// an id of 0 is turned away as well, since it matches the empty slot itself.
void UserDataManager::addOfKind(int kind, int id) {
    if (kind < ArmouredKind || kind > ShieldKind)
        return;
    auto& [ids, stars] = userData.owned[kind - 1];
    const auto slot = std::ranges::find(ids, 0);
    if (slot == ids.end() || std::ranges::count(ids, id) > 0)
        return;
    *slot = id;
    stars[slot - ids.begin()] = getEqumentStar(id);
    userData.newEquipment[kind - 1] = true;
}

int UserDataManager::mostStars() const {
    int most = 0;
    for (const UserData::Owned& owned : userData.owned)
        most = std::max(most, std::ranges::max(owned.ownedStars));
    return most;
}

CSVParser::Row UserDataManager::getEnemyDataById(int id) const {
    return rowById(*enemyTable, EnemyTable, id);
}

CSVParser::Row UserDataManager::getEqumentDataById(int id) const {
    return rowById(*equipmentTable, EquipmentTable, id);
}

// An unknown id gives 0, with no label to tell it from a cell that holds 0.
int UserDataManager::equipmentCell(int id, int column) const {
    const CSVParser::Row* row = equipmentTable->findRow(id);
    return row ? row->intAt(column) : 0;
}

} // namespace belmivo
