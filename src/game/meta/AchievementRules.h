// The achievements' goals, by stage - 1, and where the save record keeps each row's stage.
#pragma once

#include "game/foundation/UserData.h"

#include <array>

namespace belmivo {

/// The rows of the achievements screen.
enum AchievementRow : int {
    LevelsAchievement,
    EvolveAchievement,
    StarsAchievement,
    AllKilledAchievement,
    KillsAchievement,
    UpgradesAchievement,
    RevivesAchievement,
    LoginAchievement,
    NormalBossesAchievement,
    HardBossesAchievement,
    AchievementCount
};

/// Upgrades bought.
inline constexpr std::array achievementCon1{5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
/// Easy levels won.
inline constexpr std::array achievementCon3{2, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36};
/// Enemies killed.
inline constexpr std::array achievementCon4{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
/// Stars won.
inline constexpr std::array achievementCon5{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
/// Revives bought.
inline constexpr std::array achievementCon6{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

inline std::int32_t& achievementStage(UserData& record, int row) {
    constexpr int placeOfRow[AchievementCount] = {2, 1, 4, 7, 3, 0, 5, 6, 8, 9};
    return record.achieveStage[placeOfRow[row]];
}

} // namespace belmivo
