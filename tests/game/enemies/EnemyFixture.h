// A real battle in which nothing collides and no script runs, so that a test alone decides what the enemies do.
#pragma once

#include "game/battle/FightLayer.h"
#include "game/battle/FightScene.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/enemies/EnemyTable.h"
#include "game/player/HeroPlane.h"
#include "game/player/Item.h"
#include "support/game/GameFixture.h"

#include <map>

namespace support {

/// A bullet as it was on the tick that fired it.
struct Fired {
    const SpriteFrame* picture;
    Vec2 start;
    Vec2 velocity;
    BulletData damage;
};

/// Level 2, without its collision checks.
inline EnemyLayer& startHarmlessBattle(GameHost& host) {
    g_GameInfo.level = 2;
    g_GameInfo.enemyStrength = 1;
    host.showScene<FightScene>().fightLayer->unscheduleUpdate();
    return *EnemyLayer::current();
}

class EnemyFixture : public GameFixture {
protected:
    /// In place of a direction in degrees: towards the fighter.
    static constexpr float Aimed = 1000;

    EnemyFixture() {
        startHarmlessBattle(*this).unscheduleUpdate();
        runFor(1);
        HeroPlane::getInstance().stopShootBullet();
    }

    static EnemyLayer& layer() { return *EnemyLayer::current(); }

    static Enemy* sendMidBoss(int id, const std::string& secondDrop = "0|0") {
        layer().sendRow({.enemyId = id, .formationType = -1, .secondDrop = secondDrop});
        return layer().liveEnemies.back();
    }

    /// Runs for a while, and takes every bullet off the field as soon as it is there.
    std::vector<Fired> catchBullets(float seconds) {
        std::vector<Fired> fired;
        for (long left = std::lround(seconds * 60);; --left, tick()) {
            for (EnemyBullet* bullet : std::vector(layer().liveEnemyBullets)) {
                fired.push_back({bullet->getBody()->getFrame(), bullet->getPosition(), bullet->getMoveSpeed(),
                                 bullet->getBulletData()});
                layer().removeBullet(bullet);
            }
            if (left == 0)
                return fired;
        }
    }

    static std::vector<Fired> only(int picture, std::vector<Fired> fired) {
        const SpriteFrame* frame = findPicture(numbered("enemy_bullet/%d.png", picture));
        std::erase_if(fired, [frame](const Fired& bullet) { return bullet.picture != frame; });
        return fired;
    }

    static void expectFlights(const std::vector<Fired>& fired, float speed, const std::vector<float>& directions) {
        ASSERT_GE(fired.size(), directions.size());
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const Vec2 toFighter = (HeroPlane::getInstance().getPosition() - fired[i].start).normalized();
            const Vec2 heading = directions[i] == Aimed ? toFighter : Vec2::fromDegrees(directions[i]);
            EXPECT_THAT(fired[i].velocity, isNear(heading * speed)) << "bullet " << i;
        }
    }

    /// Empties the field of pick-ups, and counts them by id.
    static std::map<int, int> takeItems() {
        std::map<int, int> counts;
        for (Item* item : std::vector(layer().liveItems)) {
            ++counts[item->getItemId()];
            layer().removeItem(item);
        }
        return counts;
    }
};

} // namespace support
