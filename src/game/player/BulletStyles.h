// The six fighters' main guns. Each stage function fires one volley.
#pragma once

#include "game/player/BulletStyle.h"

namespace belmivo {

/// The normal style serves an id that is no fighter's.
Ptr<BulletStyle> makeBulletStyle(int fighterId);

class HeroNormalBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet();
    void shootThridStageBullet();
    void shootFourthStageBullet();
    void shootRampageBullet();

private:
    int volleyStep = 0;
};

/// Rails straight ahead, and in a rampage a second timer for the flanks.
class HeroNoAttributeBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet_change();
    void shootThirdStageBullet();
    void shootThirdStageBullet2();
    void shootFourthStageSideBullet();

    // Patterns that no level uses.
    void shootFirstStageSideBullet();
    void shootSecondStageSideBullet() { shootFirstStageSideBullet(); }
    void shootThirdStageSideBullet();
    void shootSecondStageBullet();
    void shootFourthStageMiddleBullet();
    void shootFifthStageMiddleBullet();
    void shootFifthStageSideBullet();

private:
    int sideCount = 0;
    int middleCount = 0;
};

/// Few shots, with their element attack multiplied.
class HeroFireBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet();
    void shootThirdStageBullet();
    void shootFourthStageBullet();
    void shootRampageBullet();

private:
    int rampageToggle = 0;
};

/// A widening fan, whose outer shards hit with the second attack.
class HeroIceBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet();
    void shootThirdStageBullet();
    void shootFourthStageBullet();
    void shootRampageBullet();
};

/// A dense stream. At level 4 a second timer sweeps a pair of rays out and back.
class HeroLightBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet();
    void shootThirdStageBullet();
    void shootThirdStageSideBullet() { sweep(80); }
    void shootFourthStageBullet() { shootThirdStageBullet(); }
    void shootFourthStageSideBullet() { sweep(30); }
    void shootRampageBullet();

private:
    void sweep(float dy);
};

/// Converging shots. Its rampage is the fighter's laser.
class HeroDarkBullet : public BulletStyle {
public:
    void shootBullet(int level, float interval) override;
    void shootFirstStageBullet();
    void shootSecondStageBullet();
    void shootThirdStageBullet();
    void shootFourthStageBullet();
    void shootRampageBullet();
};

} // namespace belmivo
