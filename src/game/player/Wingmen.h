// The four wingmen of the elements, each a cycle of timer steps.
#pragma once

#include "game/player/Wingman.h"

namespace belmivo {

/// Eleven shots that sweep outward, then a rest.
class FireWingman : public Wingman {
public:
    void shootBullet() override;

    /// Fires the larger flame instead.
    bool alternatePicture = false;

private:
    void shootFireWingmanBullet();
};

/// Three bursts of three shards, then it tilts inward for one lance.
class IceWingman : public Wingman {
public:
    void shootBullet() override;

private:
    void shootIceBullet();

    int burstCounter = 0;
};

/// Fires nothing itself: the left one sets off the fighter's light skill.
class LightWingman : public Wingman {
public:
    void shootBullet() override;

private:
    void shootLightBullet();
};

/// Five seconds of crossfire, then two slow orbs.
class DarkWingman : public Wingman {
public:
    void shootBullet() override;

private:
    void shootNormalBullet(float seconds);
    void shootDarkBullet();

    float phaseClock = 0;
};

} // namespace belmivo
