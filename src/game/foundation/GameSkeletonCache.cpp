/*
 * Maps roles, bosses and effects to skeleton and atlas files, and reads them through loadSkeleton.
 * The init methods call the getters for their loading alone and drop the results, so a later call
 * to the same getter finds the data ready. Boss types from tables pass through getBossSkinId,
 * which gives the number used in the file names.
 */
#include "game/foundation/GameSkeletonCache.h"

#include "engine/skeleton/SkeletonData.h"

namespace belmivo {

namespace {

constexpr std::string_view BossRushAtlas = "spine/boss_rush_effect.atlas";

} // namespace

// The logo is not among these; it has its own initLogoData.
void GameSkeletonCache::initSkeletonData() {
    initRoleData();
    initWarningData();
    initBossData();
    initBossRushEffect();
}

void GameSkeletonCache::initRoleData() {
    for (int index = 0; index < RoleCount; ++index)
        getRolePlaneData(index);
}

void GameSkeletonCache::initBossData() {
    for (int index = 0; index < BossCount; ++index)
        getBossSkeletonData(index);
}

void GameSkeletonCache::initBossRushEffect() {
    getBossRushEffectUp();
    getBossRushEffectDown();
}

const SkeletonData& GameSkeletonCache::getRolePlaneData(int index) {
    return loadSkeleton(numbered("spine/plane_%d.json", index), "spine/role_plane.atlas");
}

const SkeletonData& GameSkeletonCache::getWarningSkeletonData() {
    return loadSkeleton("spine/boss/boss_warning.json", "spine/boss/boss_warning.atlas");
}

// Takes a skeleton index from 0 to 13, not a boss type.
const SkeletonData& GameSkeletonCache::getBossSkeletonData(int index) {
    return loadSkeleton(numbered("spine/boss/boss%d.json", index), numbered("spine/boss/boss%d.atlas", index));
}

const SkeletonData& GameSkeletonCache::getBossRushEffectUp() {
    return loadSkeleton("spine/boss_rush_effect_up.json", BossRushAtlas);
}

const SkeletonData& GameSkeletonCache::getBossRushEffectDown() {
    return loadSkeleton("spine/boss_rush_effect_down.json", BossRushAtlas);
}

const SkeletonData& GameSkeletonCache::getLogoData() {
    return loadSkeleton("spine/logo.json", "spine/logo.atlas");
}

int GameSkeletonCache::getBossSkinId(int type) {
    // The list is in order of type: 3001 takes the first entry and gives boss4, 3011 gives boss0,
    // and 3015 is past the end and gives -1.
    constexpr int Skeletons[BossCount] = {4, 5, 1, 3, 11, 10, 2, 6, 7, 9, 0, 8, 12, 13};
    return type >= FirstBossType && type < FirstBossType + BossCount ? Skeletons[type - FirstBossType] : -1;
}

int GameSkeletonCache::readBossType(const CSVParser::Row& row, std::size_t column) {
    const int type = row.intAt(column);
    // Checking while the table is read keeps -1 from reaching a file name later. A cell that is no
    // number reads as 0 and is refused too, and the message quotes its text.
    if (getBossSkinId(type) < 0)
        throw DataError(row.source, fmt::format("unknown boss {}", row[column]));
    return type;
}

} // namespace belmivo
