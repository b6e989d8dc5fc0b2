// A quiet battle with chosen gear, and a log of what the player's side fires in it.
#pragma once

#include "game/enemies/Enemy.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/Wingman.h"
#include "support/game/BattleFixture.h"

namespace support {

struct Gear {
    int fighter = 1000;
    int wingman = 0;
    int missile = 0;
    int shield = 0;
    int stars = 0; ///< of every piece
};

/// A projectile as it was at the end of the tick that fired it.
struct Fired {
    int tick = 0;
    const SpriteFrame* picture = nullptr;
    Vec2 offset; ///< from the fighter
    float rotation = 0;
    Vec2 speed;
    int effect = 0;
    BulletData damage;
};

class FighterFixture : public BattleFixture {
protected:
    static void wear(const Gear& gear) {
        UserData& save = userData();
        save.curArmouredId = gear.fighter;
        save.curWingmanId = gear.wingman;
        save.curMissileId = gear.missile;
        save.curShieldId = gear.shield;
        const int ids[]{gear.fighter, gear.wingman, gear.missile, gear.shield};
        for (int kind = 0; kind < EquipmentKindCount; ++kind) {
            save.owned[kind].ownedIds[0] = ids[kind];
            save.owned[kind].ownedStars[0] = gear.stars;
        }
    }
    void fly(const Gear& gear = {}) {
        wear(gear);
        startQuietBattle();
        sweepShots();
    }

    static HeroBulletLayer& guns() { return *fight().heroBulletLayer; }
    static void sweepShots() {
        while (!guns().liveBullets.empty())
            guns().removeBullet(guns().liveBullets.back());
    }
    /// Starts the wingmen and the missiles, without the main gun.
    static void startSideArms() {
        hero().startShootBullet();
        guns().stopShootBullet();
    }
    /// Takes each projectile away as soon as it is noted. The first tick is 1.
    std::vector<Fired> watch(float seconds) {
        std::vector<Fired> log;
        for (int now = 1; now <= std::lround(seconds * 60); ++now) {
            tick();
            for (const Bullet* shot : guns().liveBullets)
                log.push_back({now, shot->getBody() ? shot->getBody()->getFrame() : nullptr,
                               shot->getPosition() - hero().getPosition(), shot->getRotation(), shot->getMoveSpeed(),
                               shot->getBulletEffectId(), shot->getBulletData()});
            sweepShots();
        }
        return log;
    }

    /// A plane that stands still and outlasts any test.
    static Enemy& placeTarget(Vec2 position) {
        Enemy& enemy = *enemies().addEnemy(1001);
        enemy.setPosition(position);
        enemy.hp = enemy.maxHp = 1e6f;
        return enemy;
    }
    static float cell(int id, int column) { return userDataManager().getEqumentDataById(id).floatAt(column); }
};

} // namespace support
