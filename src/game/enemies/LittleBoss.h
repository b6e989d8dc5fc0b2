// The base of the mid-bosses. One loops through stops in the upper field until it is destroyed: a move step flies to a
// stop and starts a phase of its shooter there, and the phase's over step chooses the next move.
#pragma once

#include "game/enemies/Enemy.h"

namespace belmivo {

class LittleBoss : public Enemy {
public:
    /// Starts the script.
    virtual void moveEnemy();
    virtual void moveToLeft();
    virtual void moveToMiddle();
    virtual void moveToRight();
    virtual void moveToOneThirdPos();
    virtual void moveToTowThirdPos();
    virtual void shoot() {}

    virtual void shootMiddleOver();
    virtual void shootSideOver();
    virtual void shootStartOver();
    virtual void shootOneThirdPosOver();
    virtual void shootTwoThirdPosOver();
    /// The over step of the third stop on the side where it stands.
    void shootThirdPosOver();

protected:
    enum Direction { NoSweep, TowardLeft, TowardRight };

    static constexpr float OneThird = 240;
    static constexpr float Middle = 360;
    static constexpr float TwoThird = 480;
    /// The side stops keep the whole picture on the screen.
    float leftStop() const { return getEnemyContentSize().width / 2; }
    float rightStop() const { return DesignWidth - leftStop(); }

    EnemyBulletShooter& shooter() const { return *bulletShooter; }
    void turnRound() { direction = direction == TowardLeft ? TowardRight : TowardLeft; }

    // The words of a script.
    static Action enter();
    /// Moves at the present height.
    Action slide(float seconds, float x) const { return moveTo(seconds, {x, getY()}); }
    Action head(Direction way);
    Action form(int shootIndex);
    /// The first form on the way to the left, the second on the way to the right.
    Action formByDirection();
    Action startVolley();
    Action sideVolley();
    Action middleVolley();
    Action thirdVolley();
    Action movingFire();
    Action ceaseFire();

    Direction direction = NoSweep;
    /// Whether it may still start the tutorial's armour chapter.
    bool guidePending = false;
};

class LittleBossFactory {
public:
    /// The mid-boss of the model that the id's row names, with that model's stats. Null for an unknown model.
    static Ptr<LittleBoss> create(int id);
};

} // namespace belmivo
