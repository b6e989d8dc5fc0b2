/*
 * Makes up the save of a player who has got as far as a given battle, and starts that battle. The
 * battle is first turned into a count of levels won over all difficulties. That one number then
 * decides the progress on each difficulty, the skills and the equipment, which comes from a table.
 * Showing the battle is a separate step, with a strength row of its own.
 */
#include "pilot/Gear.h"

#include "game/levelflow/LevelNodes.h"

namespace playtest {
namespace {

using namespace belmivo;

struct Piece {
    // 0 means that nothing is worn, which is what the table's shorter rows leave in the remaining
    // slots.
    int id = 0;
    int stars = 0;
};

struct Gear {
    // Rows are found by a binary search on this, so they must ascend, and the first must be 0 so
    // that every count finds a row.
    int levelsWon; ///< over all difficulties
    std::array<Piece, EquipmentKindCount> worn;
    int trackLevel;
};

/// Close to what `playtest campaign` prints.
constexpr Gear GearByProgress[]{
    {0, {}, 0},
    {1, {{{1001, 0}}}, 0},
    {3, {{{1001, 1}, {2001, 0}}}, 1},
    {6, {{{1001, 2}, {2001, 1}, {3001, 0}}}, 2},
    {9, {{{1001, 2}, {2001, 1}, {3001, 1}, {4001, 0}}}, 3},
    {12, {{{1002, 1}, {2001, 1}, {3001, 1}, {4001, 1}}}, 4},
    {15, {{{1002, 1}, {2002, 1}, {3001, 1}, {4001, 1}}}, 5},
    {18, {{{1002, 2}, {2002, 1}, {3002, 1}, {4001, 1}}}, 5},
    {21, {{{1002, 2}, {2002, 1}, {3002, 1}, {4002, 1}}}, 6},
    {24, {{{1003, 1}, {2002, 1}, {3002, 1}, {4002, 1}}}, 7},
    {27, {{{1003, 2}, {2003, 0}, {3002, 1}, {4002, 1}}}, 8},
    {30, {{{1003, 2}, {2003, 1}, {3003, 1}, {4002, 1}}}, 8},
    {33, {{{1004, 1}, {2003, 1}, {3003, 1}, {4002, 1}}}, 9},
    {36, {{{1004, 2}, {2004, 0}, {3003, 1}, {4002, 1}}}, 10},
    {39, {{{1005, 1}, {2004, 0}, {3003, 1}, {4003, 0}}}, 11},
    {54, {{{1005, 2}, {2004, 1}, {3004, 1}, {4003, 1}}}, 12},
    {66, {{{1005, 3}, {2004, 2}, {3004, 1}, {4004, 1}}}, 13},
    {78, {{{1005, 3}, {2004, 3}, {3004, 2}, {4004, 2}}}, 14},
    {99, {{{1005, 3}, {2004, 3}, {3004, 3}, {4004, 3}}}, 16},
};

/// The campaign levels that are usually won before each special level opens.
constexpr std::array LevelsBeforeSpecial{6, 13, 20, 27, 36};

bool isSpecial(Battle battle) {
    return battle.level >= FirstSpecialLevel;
}

int levelsWonBefore(Battle battle) {
    const int last = battle.boss         ? BossLevelCount
                     : isSpecial(battle) ? FirstSpecialLevel + SpecialLevelCount - 1
                                         : CampaignLevelCount;
    if (battle.level < 1 || battle.level > last)
        throw std::runtime_error(fmt::format("there is no level {}", battle.level));
    // On difficulty 0, campaign level 5 gives 4 levels won, and the third special level gives 20.
    return battle.hard * CampaignLevelCount + (battle.boss ? battle.level * LevelsPerChapter
                                               : isSpecial(battle)
                                                   ? LevelsBeforeSpecial[battle.level - FirstSpecialLevel]
                                                   : battle.level - 1);
}

} // namespace

UserData saveBefore(const support::GameHost& host, Battle battle) {
    const int won = levelsWonBefore(battle);
    UserData save = won == 0 ? newUserData(host.getClock()) : host.tutoredSave();
    save.currentHard = battle.hard;
    for (int hard = 0; hard < DifficultyCount; ++hard) {
        // Fills the difficulties in order: a count of CampaignLevelCount + 4 completes the first
        // and leaves 4 levels won on the second.
        save.completeLevel[hard] = std::clamp(won - hard * CampaignLevelCount, 0, CampaignLevelCount);
        save.lastChosenLevel[hard] = save.completeLevel[hard];
        std::fill_n(save.levelStars[hard], save.completeLevel[hard], MaxStars);
    }
    std::fill_n(save.bossRewardTaken, save.completeLevel[0] / LevelsPerChapter, 1);
    save.bossComLevel = battle.boss ? battle.level - 1 : 0;
    save.skillNum = won < LevelsPerChapter ? 1 : 2;

    // The last row that is not above the count: 4 levels won fall between the rows for 3 and 6,
    // and take the one for 3.
    const Gear& gear = *std::prev(std::ranges::upper_bound(GearByProgress, won, {}, &Gear::levelsWon));
    // In the order of equipmentKind, which is taken to count from 1; a different order would put
    // pieces into the wrong slots.
    const std::array wornIds{&save.curArmouredId, &save.curWingmanId, &save.curMissileId, &save.curShieldId};
    for (const Piece& piece : gear.worn) {
        if (piece.id == 0)
            continue;
        const int kind = equipmentKind(piece.id) - 1;
        *wornIds[kind] = save.owned[kind].ownedIds[0] = piece.id;
        save.owned[kind].ownedStars[0] = piece.stars;
    }
    std::ranges::fill(save.equLevel, gear.trackLevel);
    return save;
}

void showBattle(support::GameHost& host, Battle battle) {
    g_GameInfo.mode = battle.boss ? BossChallengeMode : CampaignMode;
    // A boss takes the row of its chapter's last level; special levels take the rows after the
    // campaign's, the first at CampaignLevelCount + 1. The difficulty is not used here: saveBefore
    // puts it into the save as currentHard.
    const int row = battle.boss         ? battle.level * LevelsPerChapter
                    : isSpecial(battle) ? battle.level - FirstSpecialLevel + CampaignLevelCount + 1
                                        : battle.level;
    host.startBattle(battle.level, strengthFactor(row));
}

void launchBattle(support::GameHost& host, Battle battle, const UserData& save) {
    host.launchSkippingLoading(save);
    showBattle(host, battle);
}

} // namespace playtest
