// The weapon parts whose missiles and blades announce themselves before they hurt.
#pragma once

#include "game/bosses/BossBulletEmit.h"

namespace belmivo {

/// Its missiles explode in flight, and fly on burning.
class BossBulletEmitMissile : public BossBulletEmit {
    void bulletAction(BossBullet* missile) override;
    void bulletOver(BossBullet* missile) override;
    static void doRecyleAction(Sprite* picture);
};

/// Marks some columns of the screen, and drops a missile down each.
class BossBulletEmitWarningMissile : public BossBulletEmit {
    void createBullet() override;
    void bulletAction(BossBullet* missile) override;
    void playAction(BossBullet* missile);
};

/// Its missiles sink, catch fire, and launch.
class BossBulletEmitRotateMissile : public BossBulletEmit {
    void createBullet() override;
    void bulletAction(BossBullet* missile) override;
};

/// The same, more slowly and in a random direction.
class BossBulletEmitChangeMissile : public BossBulletEmit {
    void createBullet() override;
    void bulletAction(BossBullet* missile) override;
    int randAngle() const;
};

/// Blades strike where circles have blinked.
class BossBulletEmitLightKnife : public BossBulletEmit {
    void createBullet() override;
    void bulletAction(BossBullet* blade) override;
    void fadeInKnife(const bullet_attribute& shot);
};

} // namespace belmivo
