// The save record. Its bytes are the file "userData.dat", so its layout must never change.
#pragma once

#include "game/foundation/Equipment.h"
#include "game/foundation/GameInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace belmivo {

/// The values of UserData::guideStep, each named for what the tutorial waits for.
enum GuideStep : int { GuideFirstBattle = 1, GuideReward, GuideEquip, GuideSecondBattle, GuideUpgrade, GuideDone };

/// One past the last stage of the longest achievement. A save that holds more counts as damaged.
inline constexpr int MaxAchieveStage = 13;

/// The initial values are those of a new file, but for the dates, which `newUserData` adds.
struct UserData {
    using Slots = std::array<std::int32_t, ModelsPerKind>;
    struct Owned {
        Slots ownedIds{}; ///< 0 is an empty slot
        Slots ownedStars{};
    };

    std::int32_t levelStars[DifficultyCount][CampaignLevelCount]{};
    std::int32_t diamonds = 100;
    std::int32_t starCoins = 0;
    std::int32_t completeLevel[DifficultyCount]{};
    std::int32_t bossComLevel = 0;
    std::uint8_t specialCleared[DifficultyCount][SpecialLevelCount]{};
    std::uint8_t padding1[1]{};
    std::int32_t lastChosenLevel[DifficultyCount]{};
    bool soundOn = true;
    std::uint8_t padding2[3]{};
    std::int32_t equLevel[TrackCount]{};
    std::int32_t skillNum = 1;
    std::int32_t currentHard = 0;
    std::int32_t freeLotteryMonth = 0;
    std::int32_t freeLotteryDay = 0;
    std::int32_t loginMonth = 0;
    std::int32_t loginDay = 0;
    bool isFreeLottery = false;
    std::uint8_t padding3[3]{};
    std::int32_t reserved = 0;
    std::int32_t curArmouredId = DefaultArmouredId;
    std::int32_t curWingmanId = 0;
    std::int32_t curMissileId = 0;
    std::int32_t curShieldId = 0;
    std::int32_t upgradesBought = 0;
    std::int32_t killedTotal = 0; ///< since its achievement was last claimed
    std::int32_t revivesBought = 0;
    bool allKilledOnce = false;
    std::uint8_t padding4[3]{};
    std::int32_t bossKills[2]{}; ///< on difficulties 1 and 2, at most 3 each
    /// Of the achievement rows 5, 1, 0, 4, 2, 6, 7, 3, 8 and 9, in that order.
    std::int32_t achieveStage[10]{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t bossRewardTaken[BossLevelCount]{};
    bool newEquipment[EquipmentKindCount]{}; ///< by kind - 1
    bool firstShowBossRush = true;
    std::uint8_t padding5[3]{};
    std::int32_t guideStep = GuideFirstBattle;
    std::int64_t giftTime[4]{};        ///< seconds since the epoch
    Owned owned[EquipmentKindCount]{}; ///< by kind - 1
};

/// The record of a player who starts at this moment, in seconds since the epoch.
UserData newUserData(std::int64_t now);

std::string toBytes(const UserData& record);

struct ParsedUserData {
    UserData record;
    std::vector<std::string> faults; ///< empty for a sound file
};

/// Keeps every field that the game can use, and takes the others from `fresh`.
ParsedUserData parseUserData(std::string_view bytes, const UserData& fresh);

} // namespace belmivo
