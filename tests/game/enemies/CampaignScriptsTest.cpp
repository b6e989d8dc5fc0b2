// What must hold for every level that the game ships with.
#include "game/enemies/Enemy.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

class CampaignScripts : public BattleFixture {
protected:
    /// Kills each plane that comes where shots can reach it, until the boss arrives or the level is won.
    void shootEverything(int level) {
        startBattle(level);
        hero().stopShootBullet();
        hero().invincible = true;
        bool scriptOver = false;
        runningScene()->observe(event::EnemyOver, [&] { scriptOver = true; });
        const Rect reach{0, 100, DesignWidth, DesignHeight - 180};
        const auto isOver = [&] {
            hero().setPosition({-1000, 0});
            for (Enemy* enemy : enemies().getEnemys())
                if (!enemy->untouchable && reach.contains(enemy->getPosition()))
                    enemy->beHit(enemy->hp);
            return scriptOver && enemies().liveEnemies.empty();
        };
        await("the end of the script", isOver, 150);
        runningScene()->stopObserving(event::EnemyOver);
    }
};

TEST_F(CampaignScripts, ShootingEveryPlaneIsExactlyWhatTheLevelAsksFor) {
    for (int level = 1; level < FirstSpecialLevel + SpecialLevelCount;
         level = level == CampaignLevelCount ? FirstSpecialLevel : level + 1) {
        shootEverything(level);
        EXPECT_EQ(g_GameInfo.enemiesKilled, g_GameInfo.enemiesProduced) << "level " << level;
    }
}

} // namespace
} // namespace support
