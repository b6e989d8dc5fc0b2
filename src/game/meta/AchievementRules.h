// The achievements' goals and rewards, by stage - 1, and where the save record keeps each row's stage.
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

// Diamonds. Each table goes with the goals of its number; the second is for a piece with one, two and three stars.
inline constexpr std::array achievementReward1{50, 100, 100, 100, 100, 100, 100, 100, 100, 100};
inline constexpr std::array achievementReward2{100, 200, 300};
inline constexpr std::array achievementReward3{50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array achievementReward4{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
inline constexpr std::array achievementReward5{50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
inline constexpr std::array achievementReward6{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

/// Where the player stands in one row.
struct AchievementStatus {
    enum State { Open, Claimable, Finished };

    State state = Open;
    int stage = 1; ///< a finished row stays at its last
    int goal = 0;
    int reward = 0;
    int percent = 0;
};

AchievementStatus achievementStatus(int row);
bool isClaimable(int row);
/// Pays a claimable row and moves it on. Returns the diamonds paid; does not save.
int claimAchievement(int row);

inline std::int32_t& achievementStage(UserData& record, int row) {
    constexpr int placeOfRow[AchievementCount] = {2, 1, 4, 7, 3, 0, 5, 6, 8, 9};
    return record.achieveStage[placeOfRow[row]];
}

} // namespace belmivo
