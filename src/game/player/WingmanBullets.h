// Two animated wingman projectiles, which no wingman fires at present.
#pragma once

#include "game/player/Bullet.h"

namespace belmivo {

/// A whirling orb whose whole picture is its hit box.
class DarkWingmanBullet : public Bullet {
public:
    void init(std::string_view picture);
    static Action getBulletAnimation();
};

/// A blade that swings a quarter turn about its corner and vanishes.
class LightWingmanBullet : public Bullet {
public:
    void init(std::string_view picture, bool flipped);
};

} // namespace belmivo
