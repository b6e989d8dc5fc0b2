// Fires a mid-boss's bullets, one phase at a time. A phase that ends calls the mid-boss back, which moves on.
// The volleys are in MidBossVolleys.cpp.
#pragma once

#include "game/enemies/Shooter.h"

namespace belmivo {

class LittleBoss;

class EnemyBulletShooter : public Shooter {
public:
    void init(int model);
    void setEnemyLayer();
    /// Chooses between the forms of the phases that start after this.
    void setShootIndex(int index) { shootIndex = index; }

    // Starting a phase ends the running one without its call-back.
    void shootStartBullet() { startPhase(Phase::Start); }
    void shootSideBullet() { startPhase(Phase::Side); }
    void shootMiddleBullet() { startPhase(Phase::Middle); }
    void shootOneThirdPosBullet() { startPhase(Phase::Third); }
    void shootMoveBullet() { startPhase(Phase::Move); }
    /// A call-back that is already waiting still comes.
    void stopShootBullet() { unscheduleAll(); }

    /// One burst outside the phases.
    void shoot2014_TwoThird();

private:
    enum class Phase { Start, Side, Middle, Third, Move };
    using OverStep = void (LittleBoss::*)();
    struct Glide {
        Vec2 offset;
        Vec2 by;
    };

    void startPhase(Phase phase);
    /// Counts a volley, and ends the phase when it was the last.
    void endAfter(int volleys, OverStep step, float delay = 0);
    void endPhase(OverStep step, float delay);

    void fireDartWedge();
    void fireSplitRanks();
    void fireShardFan();
    void fireOrbFan();
    void fireScatteringBlades(std::string_view picture, float spinDegrees);
    void fireMissiles(std::initializer_list<Glide> missiles);
    void fireCurvingPair(std::string_view picture, Vec2 right, float splay);

    void shoot2001_start();
    void shoot2001_side();
    void shoot2001_middle();
    void shoot2002_start();
    void shoot2002_side();
    void shoot2002_middle();
    void shoot2002_OneThird_1();
    void shoot2002_OneThird_2();
    void shoot2003_start();
    void shoot2003_side();
    void shoot2003_middle_1();
    void shoot2003_middle_2();
    void shoot2003_OneThird();
    void shoot2004_start();
    void shoot2004_middle();
    void shoot2004_OneThird();
    void shoot2004_move();
    void shoot2005_side();
    void shoot2005_middle_1();
    void shoot2005_middle_2();
    void shoot2005_move();
    void shoot2006_side();
    void shoot2006_middle_1();
    void shoot2006_middle_2();
    void shoot2006_OneThird();
    void shoot2007_side();
    void shoot2007_middle_1();
    void shoot2007_middle_2();
    void shoot2007_OneThird_1();
    void shoot2007_OneThird_2();
    void shoot2008_side();
    void shoot2008_middle();
    void shoot2008_middle_2();
    void shoot2008_move();
    void shoot2009_start();
    void shoot2009_side();
    void shoot2009_middle();
    void shoot2009_OneThird();
    void shoot2010_side();
    void shoot2010_middle();
    void shoot2010_move_1();
    void shoot2010_move_2();
    void shoot2011_start();
    void shoot2011_middle();
    void shoot2011_middle_2();
    void shoot2011_OneThird();
    void shoot2011_move_1();
    void shoot2011_move_2();
    void shoot2012_start();
    void shoot2012_side();
    void shoot2012_middle();
    void shoot2012_OneThird();
    void shoot2012_OneThird_2();
    void shoot2013_start();
    void shoot2013_middle();
    void shoot2013_middle_2();
    void shoot2013_OneThird();
    void shoot2014_start();
    void shoot2014_middle_1();
    void shoot2014_middle_2();
    void shoot2014_OneThird();

    int midBossModel = 0;
    int shootIndex = 0;
};

} // namespace belmivo
