/*
 * Runs a mid-boss's attack patterns, phase by phase. startPhase looks up the routines for the
 * model, phase and shoot index, then fires each one once or schedules it at its interval. A
 * routine ends its phase through endAfter or endPhase, which silence the shooter and call the
 * mid-boss's next step, at once or after a delay. The volley count is shared by all routines of
 * the running phase and starts again with each one.
 */
#include "game/enemies/EnemyBulletShooter.h"

#include "game/enemies/EnemyLayer.h"
#include "game/enemies/LittleBoss.h"

namespace belmivo {
namespace {

/// Which values of the shoot index choose a routine.
enum class Form { Any, First, Second, NotFirst };

// With index 3, a First and Second pair starts nothing, while a First and NotFirst pair starts its
// second routine.
constexpr bool chooses(int shootIndex, Form form) {
    return form == Form::Any || (form == Form::First && shootIndex == 1) || (form == Form::Second && shootIndex == 2) ||
           (form == Form::NotFirst && shootIndex != 1);
}

/// In place of an interval: a single volley, at once.
constexpr float Once = 0;

} // namespace

void EnemyBulletShooter::init(int model) {
    midBossModel = model;
    arm(model, 1); // A level's strength does not reach a mid-boss's bullets.
}

void EnemyBulletShooter::setEnemyLayer() {
    // Climbs two levels, from shooter to mid-boss to layer. It gives null while the shooter has no
    // parent or the mid-boss is not directly in the layer, so the mid-boss has to be added first.
    enemyLayer = getParent() ? dynamic_cast<EnemyLayer*>(getParent()->getParent()) : nullptr;
}

void EnemyBulletShooter::startPhase(Phase phase) {
    using Self = EnemyBulletShooter;
    using enum Phase;
    using enum Form;
    // One row of the table: when model, phase and form all fit, the volley runs at the interval,
    // in seconds.
    struct Routine {
        int model;
        Phase phase;
        Form form;
        void (Self::*volley)();
        float interval;
    };
    // Rows that fit together all run, as for 2003 in Middle: one volley at once and another every
    // 0.25 seconds. A phase without a row, such as Side for 2004, fires nothing, so no volley will
    // be there to end it.
    static constexpr Routine Routines[] = {
        {2001, Start, Any, &Self::shoot2001_start, 0.4f},
        {2001, Side, Any, &Self::shoot2001_side, 0.2f},
        {2001, Middle, Any, &Self::shoot2001_middle, 0.3f},

        {2002, Start, Any, &Self::shoot2002_start, 0.2f},
        {2002, Side, Any, &Self::shoot2002_side, 0.3f},
        {2002, Middle, Any, &Self::shoot2002_middle, 0.15f},
        {2002, Third, First, &Self::shoot2002_OneThird_1, 0.2f},
        {2002, Third, Second, &Self::shoot2002_OneThird_2, 0.2f},

        {2003, Start, Any, &Self::shoot2003_start, 0.5f},
        {2003, Side, Any, &Self::shoot2003_side, 0.3f},
        {2003, Middle, Any, &Self::shoot2003_middle_1, Once},
        {2003, Middle, Any, &Self::shoot2003_middle_2, 0.25f},
        {2003, Third, Any, &Self::shoot2003_OneThird, Once},

        {2004, Start, Any, &Self::shoot2004_start, 0.3f},
        {2004, Middle, Any, &Self::shoot2004_middle, 0.3f},
        {2004, Third, Any, &Self::shoot2004_OneThird, Once},
        {2004, Move, Any, &Self::shoot2004_move, 0.3f},

        {2005, Start, First, &Self::shoot2005_middle_1, 0.3f},
        {2005, Start, Second, &Self::shoot2005_middle_2, 0.3f},
        {2005, Side, Any, &Self::shoot2005_side, Once},
        {2005, Middle, First, &Self::shoot2005_middle_1, 0.3f},
        {2005, Middle, Second, &Self::shoot2005_middle_2, 0.5f},
        {2005, Move, Any, &Self::shoot2005_move, 0.2f},

        {2006, Side, Any, &Self::shoot2006_side, 0.3f},
        {2006, Middle, First, &Self::shoot2006_middle_1, 1.1f},
        {2006, Middle, Second, &Self::shoot2006_middle_2, 0.3f},
        {2006, Third, Any, &Self::shoot2006_OneThird, Once},

        {2007, Side, Any, &Self::shoot2007_side, Once},
        {2007, Middle, First, &Self::shoot2007_middle_1, 0.3f},
        {2007, Middle, Second, &Self::shoot2007_middle_2, Once},
        {2007, Third, First, &Self::shoot2007_OneThird_1, 0.5f},
        {2007, Third, Second, &Self::shoot2007_OneThird_2, Once},

        {2008, Side, Any, &Self::shoot2008_side, Once},
        {2008, Middle, First, &Self::shoot2008_middle, 0.3f},
        {2008, Middle, Second, &Self::shoot2008_middle_2, 0.15f},
        {2008, Move, Any, &Self::shoot2008_move, 0.3f},

        {2009, Start, Any, &Self::shoot2009_start, Once},
        {2009, Side, Any, &Self::shoot2009_side, Once},
        {2009, Middle, Any, &Self::shoot2009_middle, 0.3f},
        {2009, Third, Any, &Self::shoot2009_OneThird, Once},

        {2010, Side, Any, &Self::shoot2010_side, 0.3f},
        {2010, Middle, Any, &Self::shoot2010_middle, 0.3f},
        {2010, Move, First, &Self::shoot2010_move_1, 0.3f},
        {2010, Move, Second, &Self::shoot2010_move_2, 0.5f},

        {2011, Start, Any, &Self::shoot2011_start, 0.3f},
        {2011, Middle, First, &Self::shoot2011_middle_2, 0.3f},
        {2011, Middle, NotFirst, &Self::shoot2011_middle, Once},
        {2011, Third, Any, &Self::shoot2011_OneThird, 0.3f},
        {2011, Move, Any, &Self::shoot2011_move_1, 0.2f},
        {2011, Move, Any, &Self::shoot2011_move_2, 0.4f},

        {2012, Start, Any, &Self::shoot2012_start, Once},
        {2012, Side, Any, &Self::shoot2012_side, Once},
        {2012, Middle, Any, &Self::shoot2012_middle, 0.3f},
        {2012, Third, First, &Self::shoot2012_OneThird, 0.3f},
        {2012, Third, Second, &Self::shoot2012_OneThird_2, Once},

        {2013, Start, Any, &Self::shoot2013_start, 0.3f},
        {2013, Middle, First, &Self::shoot2013_middle, 0.3f},
        {2013, Middle, NotFirst, &Self::shoot2013_middle_2, Once},
        {2013, Third, Any, &Self::shoot2013_OneThird, Once},

        {2014, Start, Any, &Self::shoot2014_start, Once},
        {2014, Middle, First, &Self::shoot2014_middle_1, 0.3f},
        {2014, Middle, NotFirst, &Self::shoot2014_middle_2, 0.3f},
        {2014, Third, Any, &Self::shoot2014_OneThird, 0.3f},
    };

    // Reset before the loop, because a single volley runs inside it and may already count.
    volleyCount = 0;
    // Clears the last phase's schedules, which would otherwise go on firing beside the new ones.
    stopShootBullet();
    for (const Routine& routine : Routines) {
        // The search goes on after a match, since several rows may fit.
        if (routine.model != midBossModel || routine.phase != phase || !chooses(shootIndex, routine.form))
            continue;
        // An exact comparison is sound here, because the table holds this very constant and no
        // computed value.
        if (routine.interval == Once)
            (this->*routine.volley)();
        else
            schedule(routine.volley, routine.interval);
    }
}

// Meant to be called by a volley each time it fires. With 5 volleys, the first four calls only
// count and the fifth ends the phase. If two routines of a phase both call it, their volleys add
// up.
void EnemyBulletShooter::endAfter(int volleys, OverStep step, float delay) {
    if (++volleyCount >= volleys)
        endPhase(step, delay);
}

void EnemyBulletShooter::endPhase(OverStep step, float delay) {
    // Silences the shooter before the delay, so that nothing fires while the mid-boss waits.
    stopShootBullet();
    // The cast is unchecked: a shooter whose routines end their phases must be the child of a
    // LittleBoss.
    auto* midBoss = static_cast<LittleBoss*>(getParent());
    // The wait runs on the mid-boss and not on the shooter. When the mid-boss dies, playEnemyBoom
    // stops its actions, and the pending step is dropped with them.
    if (delay > 0)
        midBoss->run(wait(delay), [midBoss, step] { (midBoss->*step)(); });
    else
        (midBoss->*step)();
}

} // namespace belmivo
