/*
 * Works out how far the player has come in each achievement and pays the diamonds for a goal that
 * is reached. A table gives each row a ladder: its goals, its rewards and a function that reads
 * the progress from the save record. achievementStatus() picks the step of the ladder by the saved
 * stage, and claimAchievement() pays for that step and moves the row on. Stages count from 1, the
 * tables from 0.
 */
#include "game/meta/AchievementRules.h"

#include "game/foundation/UserDataManager.h"

#include <numeric>
#include <span>

namespace belmivo {

namespace {

/// For the rows that measure only yes (1) or no (0).
constexpr std::array yes{1, 1, 1};
constexpr std::array threeBosses{3};
constexpr std::array oneTimeReward{1000};
constexpr std::array dailyReward{100};

struct Ladder {
    std::span<const int> goals;
    std::span<const int> rewards; ///< one for each stage
    int (*measure)(const UserData&);
};

// The row's own stage decides the question: stage 1 asks for a one-star piece, stage 2 for two
// stars and any other for three.
int ownsStarsOfStage(const UserData&) {
    const auto& manager = userDataManager();
    const int stage = achievementStage(userData(), EvolveAchievement);
    return stage == 1 ? manager.isHasOneStarEqument()
                      : (stage == 2 ? manager.isHasTwoStarEqument() : manager.isHasThreeStarEqument());
}

int easyStars(const UserData& record) {
    return std::reduce(std::begin(record.levelStars[0]), std::end(record.levelStars[0]));
}

int isNewDay(const UserData& record) {
    return localDate() != Date{record.loginMonth, record.loginDay};
}

// Indexed by AchievementRow, so the entries must keep the order of that enum.
constexpr Ladder ladders[AchievementCount] = {
    {achievementCon3, achievementReward3, [](const UserData& record) { return record.completeLevel[0]; }},
    {yes, achievementReward2, ownsStarsOfStage},
    {achievementCon5, achievementReward5, easyStars},
    {yes, oneTimeReward, [](const UserData& record) { return int{record.allKilledOnce}; }},
    {achievementCon4, achievementReward4, [](const UserData& record) { return record.killedTotal; }},
    {achievementCon1, achievementReward1, [](const UserData& record) { return record.upgradesBought; }},
    {achievementCon6, achievementReward6, [](const UserData& record) { return record.revivesBought; }},
    {yes, dailyReward, isNewDay},
    {threeBosses, oneTimeReward, [](const UserData& record) { return record.bossKills[0]; }},
    {threeBosses, oneTimeReward, [](const UserData& record) { return record.bossKills[1]; }},
};

// Claiming the last reward leaves the saved stage one past the number of rewards, and that value
// must not exceed MaxAchieveStage.
static_assert(std::ranges::all_of(ladders,
                                  [](const Ladder& ladder) { return ladder.rewards.size() < MaxAchieveStage; }));

} // namespace

// Only an open row gets a percentage, rounded down: 7 levels won towards a goal of 9 give 77.
AchievementStatus achievementStatus(int row) {
    const Ladder& ladder = ladders[row];
    const int savedStage = achievementStage(userData(), row);
    const int stage = std::clamp(savedStage, 1, static_cast<int>(ladder.rewards.size()));
    const int measure = ladder.measure(userData());

    AchievementStatus status{.stage = stage, .goal = ladder.goals[stage - 1], .reward = ladder.rewards[stage - 1]};
    // With three rewards, a saved stage of 4 is clamped to 3, and the difference marks the row as
    // finished. The login row is claimed by date and has no end.
    if (savedStage > stage && row != LoginAchievement)
        status.state = AchievementStatus::Finished;
    else if (measure >= status.goal)
        status.state = AchievementStatus::Claimable;
    else
        status.percent = measure * 100 / status.goal;
    return status;
}

bool isClaimable(int row) {
    return achievementStatus(row).state == AchievementStatus::Claimable;
}

// Does not check the state itself, so the caller must know that the row is claimable.
int claimAchievement(int row) {
    UserData& record = userData();
    // Read before the stage moves, or the next stage's reward would be paid.
    const int reward = achievementStatus(row).reward;
    record.diamonds += reward;
    if (row == LoginAchievement) {
        const Date today = localDate();
        record.loginMonth = today.month;
        record.loginDay = today.day;
    } else {
        ++achievementStage(record, row);
    }
    // Each kills goal starts from zero: after the first 1000, the next stage needs 2000 new ones.
    if (row == KillsAchievement)
        record.killedTotal = 0;
    return reward;
}

} // namespace belmivo
