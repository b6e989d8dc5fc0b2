// The run record: what the menus and the battle tell each other about the current run. It is never saved.
#pragma once

#include <string_view>

namespace belmivo {

inline constexpr int DifficultyCount = 3;
inline constexpr int CampaignLevelCount = 39;
inline constexpr int LevelsPerChapter = 3; ///< the last of them ends with a boss
inline constexpr int BossLevelCount = CampaignLevelCount / LevelsPerChapter;
inline constexpr int FirstSpecialLevel = 50;
inline constexpr int SpecialLevelCount = 5;

enum GameMode : int { CampaignMode = 1, BossChallengeMode = 2 };
enum Language : int { English = 1, French, Spanish, Portuguese, Dutch, Romanian, Polish, Slovak };

struct GameInfo {
    int level = 0; ///< in the boss challenge, the number of the chosen boss
    int battleDiamonds = 0;
    int score = 0;
    int enemiesProduced = 0;
    int enemiesKilled = 0;
    float enemyStrength = 0; ///< factor on enemies' hit points, attack and defence
    bool guideShowing = false;
    int mode = CampaignMode;
    int revivesUsed = 0;
    int language = 0; ///< any value that is no Language selects the base texts
};

extern GameInfo g_GameInfo;

/// "en", "fr" and so on; empty for a value that is no Language.
std::string_view languageCode(int language);
/// The skin that a skeleton with words in it wears for the player.
std::string_view languageSkin();

} // namespace belmivo
