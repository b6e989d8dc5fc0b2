// The skeletons that are used often: the loading screen reads them, so that no later screen has to wait for them.
#pragma once

#include "game/foundation/Csv.h"
#include "game/game.h"

namespace engine {
struct SkeletonData;
}

namespace belmivo {

inline constexpr int FirstBossType = 3001;

/// It names the files; the engine keeps what has been read from them for the whole launch.
class GameSkeletonCache {
public:
    static constexpr int RoleCount = 6;
    static constexpr int BossCount = 14;

    static GameSkeletonCache& getInstance() { return singleton<GameSkeletonCache>(); }
    /// The data stay with the engine, so there is nothing to let go of.
    static void destoryGameSkeletonCache() {}

    void initSkeletonData();
    void initRoleData();
    void initWarningData() { getWarningSkeletonData(); }
    void initBossData();
    void initBossRushEffect();
    void initLogoData() { getLogoData(); }

    const SkeletonData& getRolePlaneData(int index);
    const SkeletonData& getWarningSkeletonData();
    const SkeletonData& getBossSkeletonData(int index);
    const SkeletonData& getBossRushEffectUp();
    const SkeletonData& getBossRushEffectDown();
    const SkeletonData& getLogoData();
    /// The parade has no opening or closing skeleton.
    const SkeletonData* getBossRushBegan() { return nullptr; }
    const SkeletonData* getBossRushEnd() { return nullptr; }

    /// The index of a boss type's skeleton, or -1.
    static int getBossSkinId(int type);
    /// The boss type in a cell of a table. Throws a DataError that names it when there is no such boss.
    static int readBossType(const CSVParser::Row& row, std::size_t column);
    const SkeletonData& getBossSkeletonOfType(int type) { return getBossSkeletonData(getBossSkinId(type)); }
};

} // namespace belmivo
