// Makes an ordinary enemy fire. The enemy's picture chooses the pattern, and the level script one of its two forms.
#pragma once

#include "game/enemies/Shooter.h"

namespace belmivo {

class LittleEnemyBulletShooter : public Shooter {
public:
    /// The first volley comes `delay + interval` seconds from now. A picture without a pattern never fires.
    void init(int pictureId, int variant, float interval, float delay, float speed);

private:
    void shootBullet();

    using Shooter::fire;
    void fire(std::string_view picture, std::initializer_list<Shot> shots) { fire(picture, bulletSpeed, shots); }
    /// The shot as an enemy that is not turned would fire it, turned with the enemy.
    Shot alongHull(float dx, float dy) const;
    /// The same start, but flying to the right of an enemy that is not turned.
    Shot abeam(float dx, float dy) const;
    /// False and true by turns.
    bool secondOfTwo();
    void shootAimedInLine(std::string_view picture);
    void shootAimedAbreast(std::string_view picture);

    void shoot1003();
    void shoot1004();
    void shoot1006();
    void shoot1008();
    void shoot1009();
    void shoot1010();
    void shoot1011();
    void shoot1012();
    void shoot1013();
    void shoot1014();
    void shoot1015();
    void shoot1017();
    void shoot1018();
    void shoot1019();
    void shoot1020();
    void shoot1021();
    void shoot1022();
    void shoot1023();
    void shoot1024();
    void shoot1025();
    void shoot1026();

    int enemyPictureId = 0;
    int shooterVariant = 0;
    float shootInterval = 0;
    float bulletSpeed = 0; ///< whole units per tick
};

} // namespace belmivo
