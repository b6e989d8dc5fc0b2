// A store of five staged achievements with a file of its own. The achievements screen keeps its state in UserData.
#pragma once

#include "game/game.h"

#include <array>

namespace belmivo {

/// Achievements and stages are numbered 1 to 5. Any other number reads as 0 or false, and writes nothing.
class AchieveDataManager {
public:
    static constexpr int Count = 5;

    static AchieveDataManager& getInstance() { return singleton<AchieveDataManager>(); }

    void setTestData() { record.progress = {1000, 3, 3, 1000, 3}; }
    void setAchieveNum(int /*achievement*/, int /*progress*/) {}
    void setRewardHasReceive(int achievement, int stage);
    void saveAchieveData() const;

    int getAchieveConNum(int achievement, int stage) const { return cell(targets, achievement, stage); }
    int getAchieveRewardNum(int achievement, int stage) const { return cell(rewards, achievement, stage); }
    bool isAchieveCom(int achievement, int stage) const;
    bool isLastAchieveCom(int achievement, int stage) const;
    bool isRewardHasReceive(int achievement, int stage) const;
    bool hasAchieveCom() const;
    bool hasRewardCanReceive() const;
    bool isAllRewardReceive() const { return std::ranges::min(record.rewardStages) >= Count; }
    /// The first stage that is not reached yet. When there is none, the outputs stay as they are.
    void getSelectNode(int& achievement, int& stage) const;

private:
    friend AchieveDataManager& engine::singleton<AchieveDataManager>();
    using Five = std::array<std::int32_t, Count>;

    AchieveDataManager();
    void initData();
    void initInfo();
    static int cell(const std::vector<Five>& table, int achievement, int stage);

    struct Record {
        Five progress;
        Five rewardStages;
    } record{};
    std::vector<Five> targets;
    std::vector<Five> rewards;
};

} // namespace belmivo
