// What the screens tell about a boss, and what it pays: from "data/boss.csv" and the boss dictionary.
#pragma once

#include "game/game.h"

namespace belmivo {

/// An unknown id gives 0.
class BossInfoManager {
public:
    static BossInfoManager& getInstance() { return singleton<BossInfoManager>(); }

    int getBossAtk(int id) const { return lookUp("atk", id); }
    int getBossDef(int id) const { return lookUp("def", id); }
    int getBossHp(int id) const { return lookUp("hp", id); }
    int getBossReward_1(int id) const { return lookUp("reward_1", id); }
    int getBossReward_2(int id) const { return lookUp("reward_2", id); }
    std::string getBossName(int id) const;
    std::string getBossDes(int id) const;

private:
    friend BossInfoManager& engine::singleton<BossInfoManager>();

    BossInfoManager() { initInfoData(); }
    void initInfoData();
    int lookUp(std::string_view column, int id) const;

    NameMap<std::vector<int>> columns;
};

} // namespace belmivo
