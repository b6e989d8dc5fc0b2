// The weapon parts that lock on to the fighter, and those whose shot is a small show.
#pragma once

#include "game/bosses/BossBulletEmit.h"

namespace belmivo {

/// A sight closes on the fighter, and then a shot goes to where it was.
class BossBulletEmitLock : public BossBulletEmit {
public:
    Node* lockTarget = nullptr; ///< the fighter

private:
    void createBullet() override { createLock(); }
    void createPower() override;
    void bulletAction(BossBullet* bullet) override;
    void createLock();
    void createBulletAfterLock();

    Vec2 lockPoint;
};

/// Its bullets wait, turning towards the fighter, before they leave.
class BossBulletEmitLockIce : public BossBulletEmit {
    void createBullet() override;
    static void startBulletAction(BossBullet* bullet);
};

/// Its bomb detonates after the volley.
class BossBulletEmitBomb : public BossBulletEmit {
    void resumeAllBullets() override { bomb(); }
    void createPower() override;
    void playFire() override;
    void playPower() override;
    void bomb();
};

class BossBulletShockWave : public BossBulletEmit {
    void emit(float seconds) override;
    void createPower() override;
    void playPower() override;
};

/// Balls of lightning that all explode once the first has flown its time.
class BossBulletEmitLighting : public BossBulletEmit {
    void resumeAllBullets() override {}
    void bulletOver(BossBullet* ball) override;
    void createPower() override;
    void bulletAction(BossBullet* ball) override;
    void setPowerState(bool visible, VolleyMoment moment) override;
    void bulletOverAction(BossBullet* ball);
    void bomb();
};

/// A bird of fire rises, and meteors come down.
class BossBulletEmitMeteorShower : public BossBulletEmit {
    void createBullet() override;
    void createPower() override;
    void playPower() override;
};

} // namespace belmivo
