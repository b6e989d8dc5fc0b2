/*
 * Keeps progress on achievements and the rewards taken, and answers questions about their stages.
 * The constructor first reads the saved record and then the target and reward tables. Queries
 * compare the record with those tables. Achievements and stages are both numbered from 1, and
 * numbers out of range are turned away before they can index an array.
 */
#include "game/foundation/AchieveDataManager.h"

#include "engine/files/Files.h"
#include "game/foundation/Csv.h"

namespace belmivo {

namespace {

constexpr std::string_view SaveFile = "achieve.dat";
constexpr int Numbers[AchieveDataManager::Count] = {1, 2, 3, 4, 5};

bool inRange(int number) {
    return number >= 1 && number <= AchieveDataManager::Count;
}

} // namespace

AchieveDataManager::AchieveDataManager() {
    initData();
    initInfo();
    setTestData();
}

void AchieveDataManager::initData() {
    const SavedFile file = readSavedFile(SaveFile, sizeof record);
    // The record's bytes are the file format, so its layout must not change lightly. A shorter
    // file fills only the front and leaves the rest as it was.
    std::copy_n(file.bytes.begin(), std::min(file.bytes.size(), sizeof record), reinterpret_cast<char*>(&record));
    if (file.status == SavedFile::Absent)
        saveAchieveData();
}

void AchieveDataManager::initInfo() {
    const auto& targetTable = loadTable("data/achieve_data.csv");
    const auto& rewardTable = loadTable("data/achieve_reward_data.csv");
    auto stagesOf = [](const CSVParser::Row& row) {
        return Five{row.intAt(1), row.intAt(2), row.intAt(3), row.intAt(4), row.intAt(5)};
    };
    // Row 0 is skipped. The reward table sets the count, so the target table needs at least as
    // many rows.
    for (std::size_t row = 1; row < rewardTable.size(); ++row) {
        targets.push_back(stagesOf(targetTable[row]));
        rewards.push_back(stagesOf(rewardTable[row]));
    }
}

void AchieveDataManager::saveAchieveData() const {
    writeSavedFile(SaveFile, {reinterpret_cast<const char*>(&record), sizeof record});
}

int AchieveDataManager::cell(const std::vector<Five>& table, int achievement, int stage) {
    const bool known = inRange(achievement) && inRange(stage) && achievement <= std::ssize(table);
    return known ? table[achievement - 1][stage - 1] : 0;
}

void AchieveDataManager::setRewardHasReceive(int achievement, int stage) {
    // Stage 0 is accepted and marks no reward as taken. The change stays in memory until
    // saveAchieveData is called.
    if (inRange(achievement) && (stage == 0 || inRange(stage)))
        record.rewardStages[achievement - 1] = stage;
}

bool AchieveDataManager::isAchieveCom(int achievement, int stage) const {
    return inRange(achievement) && inRange(stage) &&
           record.progress[achievement - 1] >= getAchieveConNum(achievement, stage);
}

bool AchieveDataManager::isLastAchieveCom(int achievement, int stage) const {
    // Stage 1 has no stage before it, so it always passes.
    return inRange(achievement) && inRange(stage) && (stage == 1 || isAchieveCom(achievement, stage - 1));
}

bool AchieveDataManager::isRewardHasReceive(int achievement, int stage) const {
    // One number per achievement is enough: a stored 3 means that stages 1 to 3 have been taken.
    return inRange(achievement) && inRange(stage) && record.rewardStages[achievement - 1] >= stage;
}

bool AchieveDataManager::hasAchieveCom() const {
    return std::ranges::any_of(Numbers, [this](int achievement) { return isAchieveCom(achievement, 1); });
}

bool AchieveDataManager::hasRewardCanReceive() const {
    for (const int achievement : Numbers) {
        for (const int stage : Numbers) {
            if (record.progress[achievement - 1] > getAchieveConNum(achievement, stage) &&
                !isRewardHasReceive(achievement, stage))
                return true;
        }
    }
    return false;
}

// Picks the lowest-numbered achievement with an unfinished stage, and the first such stage. When
// everything is finished both arguments keep the caller's values, so set them beforehand.
void AchieveDataManager::getSelectNode(int& achievement, int& stage) const {
    for (const int candidate : Numbers) {
        const auto open = std::ranges::find_if(Numbers, [&](int s) { return !isAchieveCom(candidate, s); });
        if (open != std::end(Numbers)) {
            achievement = candidate;
            stage = *open;
            return;
        }
    }
}

} // namespace belmivo
