// The flight scripts of the fourteen mid-bosses, and the factory that chooses among them.
#include "game/enemies/LittleBoss.h"

#include "game/enemies/EnemyBulletShooter.h"
#include "game/enemies/EnemyTable.h"
#include "game/foundation/Notifications.h"
#include "game/foundation/UserDataManager.h"

namespace belmivo {

/// Visits all five stops, out and back: left, one-third, middle, two-third, right.
class FiveStopLittleBoss : public LittleBoss {
protected:
    // Separate from the base's moveToTowThirdPos, which the five-stop steps do not call, so each
    // model must supply this one.
    virtual void moveToTwoThirdPos() = 0;

    void shootStartOver() override {
        // The models' side moves do not set direction as the base's do. It is set once at the
        // start and then flipped in shootSideOver.
        direction = TowardLeft;
        moveToOneThirdPos();
    }
    void shootSideOver() override {
        // Turns first, then leaves for the nearer third: at the left stop TowardLeft becomes
        // TowardRight and the next stop is 240; at the right stop the next is 480.
        turnRound();
        if (direction == TowardRight)
            moveToOneThirdPos();
        else
            moveToTwoThirdPos();
    }
    void shootMiddleOver() override {
        if (direction == TowardRight)
            moveToTwoThirdPos();
        else
            moveToOneThirdPos();
    }

    /// Opens with the middle volley's first form in place of a start volley.
    void enterFiring() {
        // Set before the run, so formByDirection finds TowardLeft and picks form 1. The middle
        // over step then sends it to the one-third stop, without passing through shootStartOver.
        direction = TowardLeft;
        run(enter(), formByDirection(), middleVolley());
    }
    Action leaveSide() {
        // For scripts that leave the side on their own clock instead of waiting for the shooter to
        // call the over step.
        return [this] { shootSideOver(); };
    }
    Action leaveThird() {
        return [this] { shootThirdPosOver(); };
    }
};

/// Sweeps slowly between the sides under moving fire, and takes aim at each for a while.
class SweepingLittleBoss : public LittleBoss {
protected:
    explicit SweepingLittleBoss(float secondsAiming) : aiming(secondsAiming) {}

    void moveEnemy() override {
        // The middle over step reads this and sends the boss to the left first.
        direction = TowardLeft;
        run(enter(), form(1), middleVolley());
    }
    void moveToLeft() override { sweepTo(leftStop(), TowardRight); }
    void moveToRight() override { sweepTo(rightStop(), TowardLeft); }

private:
    void sweepTo(float x, Direction back) {
        // The fire of the flight has to stop before the aimed volley. The new direction is set
        // before moveToMiddle, because the middle scripts choose their form by it: leaving the
        // left stop it is TowardRight, which gives form 2.
        run(slide(2, x), ceaseFire(), wait(aiming), sideVolley(), wait(0.2f), head(back), movingFire(),
            [this] { moveToMiddle(); });
    }

    float aiming;
};

/// Passes a third stop on the way out, turns at the side without firing, and comes straight back to the middle.
class LoopingLittleBoss : public LittleBoss {
protected:
    using LittleBoss::moveToMiddle;

    void moveToLeft() override {
        // With no side volley there is no over step to turn it, so head does that on arrival. From
        // the left stop it returns to the middle with form 1, and the middle over step then goes
        // to the two-third stop.
        run(slide(0.5f, leftStop()), head(TowardRight), [this] { moveToMiddle(1); });
    }
    void moveToRight() override {
        run(slide(0.5f, rightStop()), head(TowardLeft), [this] { moveToMiddle(2); });
    }
    // An overload, not an override: the caller passes the form for the side it has just left.
    void moveToMiddle(int shootIndex) { run(slide(1, Middle), form(shootIndex), middleVolley()); }
    void shootMiddleOver() override {
        if (direction == TowardLeft)
            moveToOneThirdPos();
        else
            moveToTowThirdPos();
    }
};

class LittleBoss2001 : public LittleBoss {
    void moveEnemy() override {
        // The moves below do not set direction. With NoSweep the base's shootSideOver would return
        // at the first side and the boss would stay there.
        direction = TowardLeft;
        run(enter(), startVolley());
    }
    void moveToLeft() override { run(moveTo(1, {leftStop(), 900}), sideVolley()); }
    void moveToMiddle() override { run(moveTo(1, {Middle, 900}), middleVolley()); }
    void moveToRight() override { run(moveTo(1, {rightStop(), 900}), sideVolley()); }
    void shootMiddleOver() override {
        if (direction == TowardRight)
            moveToRight();
        else
            moveToLeft();
    }
};

class LittleBoss2002 : public FiveStopLittleBoss {
    void moveToLeft() override { run(moveTo(1, {leftStop(), 900}), sideVolley()); }
    void moveToOneThirdPos() override { run(moveTo(1, {OneThird, 900}), wait(0.3f), formByDirection(), thirdVolley()); }
    void moveToMiddle() override { run(moveTo(1, {Middle, 900}), middleVolley()); }
    void moveToTwoThirdPos() override { run(moveTo(1, {TwoThird, 900}), wait(0.3f), formByDirection(), thirdVolley()); }
    void moveToRight() override { run(moveTo(1, {rightStop(), 900}), sideVolley()); }
};

class LittleBoss2003 : public FiveStopLittleBoss {
    void moveToLeft() override { run(slide(0.8f, leftStop()), sideVolley()); }
    void moveToOneThirdPos() override { run(slide(0.8f, OneThird), thirdVolley(), leaveThird()); }
    void moveToMiddle() override {
        // The script ends this volley itself: it runs for 2.05 seconds, is stopped, and the over
        // step is called from here.
        run(slide(0.8f, Middle), middleVolley(), wait(2.05f), ceaseFire(), [this] { shootMiddleOver(); });
    }
    void moveToTwoThirdPos() override { run(slide(0.8f, TwoThird), thirdVolley(), leaveThird()); }
    void moveToRight() override { run(slide(0.8f, rightStop()), sideVolley()); }
};

/// Stops at the thirds on its way to the right, and flies back firing.
class LittleBoss2004 : public LittleBoss {
    using LittleBoss::moveToMiddle;

    void shootStartOver() override {
        // The two-second flight to the left is made under fire, which is started after the move is
        // queued and stopped by moveToLeft on arrival.
        direction = TowardLeft;
        moveToLeft();
        shooter().shootMoveBullet();
    }
    void moveToLeft() override {
        run(slide(2, leftStop()), head(TowardRight), ceaseFire(), [this] { moveToOneThirdPos(); });
    }
    void moveToOneThirdPos() override {
        run(slide(1, OneThird), thirdVolley(), wait(0.2f), [this] { shootOneThirdPosOver(); });
    }
    void shootOneThirdPosOver() override { moveToMiddle(1.0f); }
    // The ceaseFire matters on the way back from the right, where moveToRight has started moving
    // fire.
    void moveToMiddle(float seconds) { run(slide(seconds, Middle), ceaseFire(), wait(0.5f), middleVolley()); }
    void shootMiddleOver() override {
        if (direction == TowardRight) {
            moveToTwoThirdPos();
        } else if (direction == TowardLeft) {
            moveToLeft();
            shooter().shootMoveBullet();
        }
    }
    void moveToTwoThirdPos() {
        run(slide(1, TwoThird), thirdVolley(), wait(0.2f), [this] { shootTwoThirdPosOver(); });
    }
    void shootTwoThirdPosOver() override { moveToRight(); }
    void moveToRight() override {
        // Turned before moveToMiddle, so the next middle over step takes the TowardLeft branch and
        // flies to the left stop without halting at a third.
        run(slide(1, rightStop()), head(TowardLeft), movingFire(), [this] { moveToMiddle(2.0f); });
    }
};

class LittleBoss2005 : public SweepingLittleBoss {
public:
    LittleBoss2005() : SweepingLittleBoss(0.2f) {}

private:
    // Flies to the fixed height 900, which the side sweeps then keep because slide uses the
    // present height.
    void moveToMiddle() override { run(moveTo(2, {Middle, 900}), formByDirection(), middleVolley()); }
};

class LittleBoss2006 : public FiveStopLittleBoss {
    void moveEnemy() override { enterFiring(); }
    void moveToLeft() override { run(slide(1, leftStop()), sideVolley()); }
    void moveToOneThirdPos() override { run(slide(1, OneThird), thirdVolley(), leaveThird()); }
    void moveToMiddle() override { run(slide(1, Middle), wait(0.5f), formByDirection(), middleVolley()); }
    void moveToTwoThirdPos() override { run(slide(1, TwoThird), thirdVolley(), leaveThird()); }
    void moveToRight() override { run(slide(1, rightStop()), sideVolley()); }
};

// The script leaves the sides by itself after 0.2 seconds, while the thirds and the middle hold
// until their over step is called.
class LittleBoss2007 : public FiveStopLittleBoss {
    void moveEnemy() override { enterFiring(); }
    void moveToLeft() override { run(slide(1, leftStop()), sideVolley(), wait(0.2f), leaveSide()); }
    void moveToOneThirdPos() override { run(slide(1, OneThird), formByDirection(), thirdVolley()); }
    void moveToMiddle() override { run(slide(1, Middle), formByDirection(), middleVolley()); }
    void moveToTwoThirdPos() override { run(slide(1, TwoThird), formByDirection(), thirdVolley()); }
    void moveToRight() override { run(slide(1, rightStop()), sideVolley(), wait(0.2f), leaveSide()); }
};

class LittleBoss2008 : public SweepingLittleBoss {
public:
    LittleBoss2008() : SweepingLittleBoss(1) {}

private:
    // The boss arrives with moving fire on, so that is stopped and half a second passes before the
    // middle volley.
    void moveToMiddle() override { run(slide(2, Middle), ceaseFire(), wait(0.5f), formByDirection(), middleVolley()); }
};

class LittleBoss2009 : public FiveStopLittleBoss {
    void moveEnemy() override {
        run(enter(), startVolley(), wait(0.5f), [this] { shootStartOver(); });
    }
    void moveToLeft() override { run(slide(0.5f, leftStop()), sideVolley(), wait(0.2f), leaveSide()); }
    void moveToOneThirdPos() override { run(slide(0.5f, OneThird), thirdVolley(), wait(0.5f), leaveThird()); }
    void moveToMiddle() override { run(slide(0.5f, Middle), middleVolley()); }
    void moveToTwoThirdPos() override { run(slide(0.5f, TwoThird), thirdVolley(), wait(0.5f), leaveThird()); }
    void moveToRight() override { run(slide(0.5f, rightStop()), sideVolley(), wait(0.2f), leaveSide()); }
    void shootMiddleOver() override {
        // The qualified name is needed: a plain shootMiddleOver would reach this override again
        // and keep waiting without moving.
        run(wait(0.5f), [this] { FiveStopLittleBoss::shootMiddleOver(); });
    }
};

/// Swings in from the left edge, then flies an arc that is high in the middle.
class LittleBoss2010 : public LittleBoss {
    void moveEnemy() override {
        const float height = visibleSize().height;
        setPosition({0, 0.656f * height});
        // It comes from x 0 and is already heading right, so after the first middle volley the
        // base's over step goes on to the right stop.
        direction = TowardRight;
        run(moveTo(1.5f, {Middle, 0.78f * height}), middleVolley());
        fireOnTheWay();
    }
    void moveToLeft() override { run(moveTo(1.5f, {leftStop(), 840}), sideVolley()); }
    void moveToMiddle() override { run(moveTo(1.5f, {Middle, 1000}), middleVolley()); }
    void moveToRight() override { run(moveTo(1.5f, {rightStop(), 840}), sideVolley()); }
    void shootMiddleOver() override {
        LittleBoss::shootMiddleOver();
        fireOnTheWay();
    }
    void shootSideOver() override {
        // The base step turns it round first, so fireOnTheWay picks its form from the new
        // direction.
        LittleBoss::shootSideOver();
        fireOnTheWay();
    }
    void fireOnTheWay() {
        // The numbering is the opposite of formByDirection: 1 to the right, 2 to the left. The
        // index goes in before the fire starts.
        shooter().setShootIndex(direction == TowardRight ? 1 : 2);
        shooter().shootMoveBullet();
    }
};

/// The sides only turn it: its moving fire goes on from one third stop to the next.
class LittleBoss2011 : public FiveStopLittleBoss {
    void moveToLeft() override { run(slide(1, leftStop()), leaveSide()); }
    void moveToOneThirdPos() override { run(slide(1, OneThird), thirdVolley()); }
    void moveToMiddle() override { moveToMiddle(direction); }
    void moveToMiddle(int shootIndex) { run(slide(1, Middle), form(shootIndex), middleVolley()); }
    void moveToTwoThirdPos() override { run(slide(1, TwoThird), thirdVolley()); }
    void moveToRight() override { run(slide(1, rightStop()), leaveSide()); }
    void shootOneThirdPosOver() override {
        // The fire begins before the flight, and the side moves do not stop it. The qualified call
        // keeps this override from calling itself.
        run(wait(0.2f), movingFire(), [this] { LittleBoss::shootOneThirdPosOver(); });
    }
    void shootTwoThirdPosOver() override {
        run(wait(0.2f), movingFire(), [this] { LittleBoss::shootTwoThirdPosOver(); });
    }
    void shootMiddleOver() override {
        FiveStopLittleBoss::shootMiddleOver();
        shooter().shootMoveBullet();
    }
};

/// Its third volley has the first form when it comes from a side, and the second when it comes from the middle.
class LittleBoss2012 : public FiveStopLittleBoss {
    void moveEnemy() override {
        run(enter(), startVolley(), wait(0.2f), [this] { shootStartOver(); });
    }
    void moveToLeft() override { run(slide(0.5f, leftStop()), sideVolley(), wait(0.2f), leaveSide()); }
    // Heading right here means it came from the left side, hence form 1. On the first visit
    // direction is TowardLeft, so that one uses form 2.
    void moveToOneThirdPos() override { moveToOneThirdPos(direction == TowardRight ? 1 : 2); }
    void moveToOneThirdPos(int shootIndex) { run(slide(0.5f, OneThird), form(shootIndex), thirdVolley()); }
    void moveToMiddle() override { run(slide(0.5f, Middle), middleVolley()); }
    void moveToTwoThirdPos() override { moveToTwoThirdPos(direction == TowardLeft ? 1 : 2); }
    void moveToTwoThirdPos(int shootIndex) { run(slide(0.5f, TwoThird), form(shootIndex), thirdVolley()); }
    void moveToRight() override { run(slide(0.5f, rightStop()), sideVolley(), wait(0.2f), leaveSide()); }
};

/// In a beginner's first battle, the end of its first middle volley starts the tutorial's armour chapter.
class LittleBoss2013 : public LoopingLittleBoss {
    void moveEnemy() override {
        guidePending = true;
        run(enter(), startVolley());
    }
    // direction is still NoSweep on this leg. That does no harm, since moveToOneThirdPos goes on
    // to the left by itself and moveToLeft then sets direction.
    void shootStartOver() override { moveToOneThirdPos(); }
    void moveToOneThirdPos() override {
        run(slide(0.5f, OneThird), thirdVolley(), [this] { moveToLeft(); });
    }
    void moveToTowThirdPos() override {
        run(slide(0.5f, TwoThird), thirdVolley(), [this] { moveToRight(); });
    }
    void shootMiddleOver() override {
        LoopingLittleBoss::shootMiddleOver();
        // If the guide step differs, the flag stays set and the test is repeated after the next
        // middle volley. Once it passes, the flag is cleared before posting, so one boss posts the
        // events a single time.
        if (guidePending && userData().guideStep == GuideFirstBattle) {
            guidePending = false;
            post(event::GetArmouredGuide);
            post(event::GuideStop);
        }
    }
};

class LittleBoss2014 : public LoopingLittleBoss {
    void moveEnemy() override {
        run(enter(), startVolley(), wait(0.2f), [this] { moveToOneThirdPos(); });
    }
    // The base version does nothing while direction is NoSweep, as it is on the first visit; this
    // one goes left regardless.
    void shootOneThirdPosOver() override { moveToLeft(); }
    void moveToTowThirdPos() override {
        // This stop has a burst of its own in place of the third volley, and the script moves on
        // 0.2 seconds later.
        const Action burst = [this] { shooter().shoot2014_TwoThird(); };
        run(slide(0.5f, TwoThird), burst, wait(0.2f), [this] { moveToRight(); });
    }
};

namespace {

// The return type is the same for each kind, which lets one array hold all the instances.
template <class Kind>
Ptr<LittleBoss> make() {
    return create<Kind>();
}

constexpr int FirstModel = 2001;
// Ordered by model number without gaps, because create uses the distance from 2001 as the index:
// 2013 is entry 12. A new kind goes at the end.
constexpr std::array Kinds{
    make<LittleBoss2001>, make<LittleBoss2002>, make<LittleBoss2003>, make<LittleBoss2004>, make<LittleBoss2005>,
    make<LittleBoss2006>, make<LittleBoss2007>, make<LittleBoss2008>, make<LittleBoss2009>, make<LittleBoss2010>,
    make<LittleBoss2011>, make<LittleBoss2012>, make<LittleBoss2013>, make<LittleBoss2014>,
};

} // namespace

Ptr<LittleBoss> LittleBossFactory::create(int id) {
    const int model = readEnemyStats(id).pictureId;
    // With fourteen entries, 2001 to 2014 pass and 2015 gives null. ssize is signed, so the sum
    // stays a signed comparison.
    if (model < FirstModel || model >= FirstModel + std::ssize(Kinds))
        return nullptr;
    Ptr<LittleBoss> midBoss = Kinds[model - FirstModel]();
    midBoss->setEnemyInfo(model);
    midBoss->setIsLittleBoss(true);
    return midBoss;
}

} // namespace belmivo
