// The weapon parts that differ only in the bullets that they throw.
#pragma once

#include "game/bosses/BossBulletEmit.h"

namespace belmivo {

/// Its bullets stop, and then give off six rings each.
class BossBulletEmitS : public BossBulletEmit {
    void resumeAllBullets() override;
    void playFire() override;
    void circleEmit();

    int ringCount = 0;
};

/// Its bullets burst when their flight time is over.
class BossBulletEmitS2 : public BossBulletEmit {
    void bulletOver(BossBullet* bullet) override;
    void playFire() override;
};

/// Two bullets a shot.
class BossBulletEmit2 : public BossBulletEmit {
    void createBullet() override;
};

/// A random spray.
class BossBulletEmitRandom : public BossBulletEmit {
    void createBullet() override;
    void createPower() override;
    void playFire() override;
};

/// Its bullets stop, and split in three after the volley.
class BossBulletEmitRandomS : public BossBulletEmit {
    void resumeAllBullets() override;
    void createBullet() override { fire({currentShot()}); }
};

/// A stream that sweeps between the angles "time" and "value" of the record's "info".
class BossBulletEmitStrafe : public BossBulletEmit {
    void resumeAllBullets() override;
    void createBullet() override;
    /// Degrees from straight down. It takes the step that is pending.
    int getAngle();

    int sweepOffset = 0;
    int sweepBase = 0;
    int stepPending = 0;
    int sweepStep = 0;
};

/// Nine bullets that fall from an arc.
class BossBulletEmitEgg : public BossBulletEmit {
    void createBullet() override;
};

/// Fires from the rim of a wheel.
class BossBulletEmitRotateStrafer : public BossBulletEmit {
    void createBullet() override;
    void bulletAction(BossBullet* bullet) override;
};

/// Asks the enemy layer for planes.
class BossBulletEmitAutoPlane : public BossBulletEmit {
    void createBullet() override;
};

/// Only takes hits.
class BossBulletEmitDamage : public BossBulletEmit {
    void createBullet() override {}
};

/// Two rings that turn against each other before they fly apart.
class BossBulletEmitCircle : public BossBulletEmit {
    void createBullet() override;
    void runCircleAction(BossBullet* /*bullet*/, int /*direction*/) {}
};

/// Twenty bullets all round.
class BossBulletEmitCircleBullet : public BossBulletEmit {
    void createBullet() override;
};

/// All of the record's bullets with each shot.
class BossBulletEmitMultipleBullet : public BossBulletEmit {
    void createBullet() override;
};

} // namespace belmivo
