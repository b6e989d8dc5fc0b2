/*
 * Steers the fighter in two stages. chooseGoal() picks the place worth being at, for a pick-up or
 * a good line of fire, without regard to danger. chooseCourse() then weighs a set of straight
 * dashes by their distance from that goal and by what they would run into, and returns the
 * cheapest. Things are taken to keep their present velocity, so the forecast is short and the
 * choice should be made again often. Positions are in design units with y upwards, and times are
 * in ticks.
 */
#include "pilot/Course.h"

#include "game/bosses/BossBulletEmit.h"

namespace playtest {
namespace {

// Bounds for the fighter's centre: x from 20 to 700, y from 40 to 1040.
constexpr Rect Airspace{20, 40, 680, 1000};
constexpr Vec2 Home{360, 260};
constexpr float FighterHalf = 25;
constexpr float ShotSpeed = 24;  ///< of the fighter's guns, roughly
constexpr float Horizon = 45;    ///< ticks
constexpr float LastMoment = 15; ///< ticks
constexpr float Never = 1e9f;

// Costs are in units of distance from the goal.
constexpr float HitCost = 4000;
// For ending inside a threat's berth without being hit, at most as bad as being 350 units off the
// goal.
constexpr float GrazeCost = 350;
// A new place must beat the previous one by more than this, which stops the fighter from wavering
// between two that are nearly equal.
constexpr float FicklenessCost = 12;

Vec2 within(Vec2 point, const Rect& area) {
    return {std::clamp(point.x, area.x, area.right()), std::clamp(point.y, area.y, area.top())};
}

/// The space that the fighter's centre must keep out of.
struct Threat {
    Vec2 center;
    // Half the thing's size plus that of the fighter and a margin, so that the fighter can be
    // treated as a point.
    Vec2 half;
    Vec2 velocity;
    float berth; ///< the room that it is given for comfort
    float weight;
};

// A shot 20 wide gets a half width of 10 + 25 + 4 = 39. Bosses get a wider margin and ten times
// the weight, so that the fighter would sooner take a bullet than ram one.
Threat threatOf(const Sighting& thing) {
    const bool deadly = thing.kind == Sighting::BossBody || thing.kind == Sighting::BossPart;
    const bool beam = thing.kind == Sighting::Warning || thing.box.height > BeamHeight;
    const bool plane = thing.kind == Sighting::Plane || thing.kind == Sighting::Unshootable;
    const float spare = FighterHalf + (deadly ? 30 : plane ? 12 : 4);
    return {thing.box.center(), thing.box.size().center() + Vec2{spare, spare}, thing.velocity,
            deadly || plane ? 55.0f : 22.0f,
            deadly ? 10.0f
            : beam ? 3.0f
                   : 1.0f};
}

/// The first tick from `begin` to `end` at which `gap + closing * tick` lies within `half` of zero.
float firstContact(Vec2 gap, Vec2 closing, Vec2 half, float begin, float end) {
    // Cuts the time span down to the ticks at which one axis overlaps. An offset of 100 closing at
    // 5 per tick with a reach of 20 gives a middle of 20 and a spread of 4, so ticks 16 to 24.
    // Both axes narrow the same span, and what is left is the contact.
    const auto narrow = [&](float offset, float speed, float reach) {
        // With next to no relative speed the division would blow up; the axis then overlaps all
        // the time or not at all.
        if (std::abs(speed) < 0.001f)
            return std::abs(offset) <= reach;
        const float middle = -offset / speed, spread = reach / std::abs(speed);
        begin = std::max(begin, middle - spread);
        end = std::min(end, middle + spread);
        return begin <= end;
    };
    return narrow(gap.x, closing.x, half.x) && narrow(gap.y, closing.y, half.y) ? begin : Never;
}

/// A straight dash at full speed, and a wait at its end.
struct Dash {
    Vec2 from, to;
    float ticks = from.distance(to) / DragSpeed;
    Vec2 velocity = (to - from).normalized() * DragSpeed;

    // Subtracting the fighter's own velocity lets it stand still while the threat moves. If the
    // way is clear, the wait at the end decides.
    float meets(const Threat& threat, float room) const {
        const Vec2 half = threat.half + Vec2{room, room};
        const float onTheWay = firstContact(threat.center - from, threat.velocity - velocity, half, 0, ticks);
        return onTheWay < Never ? onTheWay : waitMeets(threat, room);
    }
    // Ticks count from the start of the dash, not from arrival, so the threat's present centre is
    // the right one to begin with.
    float waitMeets(const Threat& threat, float room) const {
        return firstContact(threat.center - to, threat.velocity, threat.half + Vec2{room, room}, ticks, Horizon);
    }
};

/// What is far off counts for little: there will be time to think again.
float urgency(float tick) {
    // Contact at once counts 1, at tick 25 a quarter, at tick 45 a hundredth. Never gives 0, so a
    // miss needs no special case.
    const float left = std::max(1 - tick / (Horizon + 5), 0.0f);
    return left * left;
}

// The berth encloses the threat itself, so missing it rules out a hit too and saves the other
// tests. A hit on the way at tick 25 by a threat of weight 1 costs 4000 * 0.25 = 1000, if the end
// of the dash is clear.
float costOf(const Dash& dash, const Threat& threat) {
    if (dash.meets(threat, threat.berth) == Never)
        return 0;
    // Ending up in harm's way counts again, so that a fighter already there gets out.
    return threat.weight * (HitCost * (urgency(dash.meets(threat, 0)) + urgency(dash.waitMeets(threat, 0)) / 2) +
                            GrazeCost * urgency(dash.waitMeets(threat, threat.berth)));
}

// Beams are not weighed by urgency. Ending in one costs three hits even when it is still a
// warning; crossing costs half a hit for each sample, two ticks apart, and only when it is armed.
float costOf(const Dash& dash, const Hazard& beam) {
    const auto touches = [&](Vec2 point, float room) {
        return beam.meets(Rect::around(point, Size{1, 1} * 2 * (FighterHalf + room)));
    };
    float cost = touches(dash.to, 5) ? 3 * HitCost : touches(dash.to, 45) ? GrazeCost : 0;
    for (float tick = 2; beam.armed && tick < dash.ticks; tick += 2)
        cost += touches(dash.from + dash.velocity * tick, 5) ? HitCost / 2 : 0;
    return cost;
}

/// Where something that bounces between the edges will be.
float bounced(float position, float limit) {
    // With a limit of 720, 800 folds back to 640 and -30 to 30. The result stays within the limits
    // for positions up to twice the limit in either direction.
    return limit - std::abs(limit - std::abs(position));
}

} // namespace

Vec2 chooseGoal(const View& view, Vec2 fighter) {
    Vec2 goal = Home;
    float least = Never;
    // The lowest reluctance wins and the earlier place wins a tie. Home stays the goal when
    // nothing is considered.
    const auto consider = [&](Vec2 place, float reluctance) {
        reluctance += std::abs(place.x - fighter.x);
        if (reluctance < least) {
            least = reluctance;
            goal = place;
        }
    };
    // Pick-ups must lie at least 250 below the lowest boss or wide plane to be worth fetching.
    float ceiling = Airspace.top();
    for (const Sighting& thing : view)
        if (thing.kind == Sighting::BossBody || (thing.kind == Sighting::Plane && thing.box.width > 170))
            ceiling = std::min(ceiling, thing.box.y - 250);

    for (const Sighting& thing : view) {
        const Vec2 at = thing.box.center();
        if (thing.kind == Sighting::PickUp) {
            // Where the pick-up will be after the time that a dash to its present place takes.
            const Vec2 ahead = at + thing.velocity * (at.distance(fighter) / DragSpeed);
            const Vec2 place{bounced(ahead.x, DesignWidth), std::abs(ahead.y) - 60};
            if (place.y < std::min(ceiling, 700.0f))
                consider(place, std::abs(place.y - fighter.y) - 150);
        } else if (thing.kind == Sighting::BossBody) {
            // Leads the boss by half of what the flight of a shot calls for: 600 below it a shot
            // takes 25 ticks, and at 4 per tick sideways that is 50 units. The high fixed
            // reluctance lets near pick-ups and planes go first.
            consider({at.x + thing.velocity.x * (at.y - fighter.y) / ShotSpeed / 2, Home.y}, 700);
        } else if (thing.kind == Sighting::Plane && at.y > 180) {
            const float height = std::clamp(thing.box.y - 480, 110.0f, 480.0f);
            // A plane coming down at 6 per tick meets the shots at 24 + 6 = 30, so 600 units take
            // 20 ticks. The floor of 8 keeps the divisor positive for one that flies away fast.
            const float flight = (at.y - fighter.y) / std::max(ShotSpeed - thing.velocity.y, 8.0f);
            const float x = at.x + thing.velocity.x * std::max(flight, 0.0f);
            // Low planes come first, as they will soon be past; slow ones can wait and cost 250
            // more.
            if (x > 0 && x < DesignWidth && at.y > fighter.y - 100)
                consider({x, height}, at.y * 0.6f + (thing.velocity.length() < 1.5f ? 250 : 0));
        }
    }
    return within(goal, Airspace);
}

Course chooseCourse(const View& view, Vec2 fighter, Vec2 goal, Vec2 previous) {
    std::vector<Threat> threats;
    std::vector<Hazard> beams;
    for (const Sighting& thing : view) {
        // A thing with a ray is weighed as a beam and must not become a threat as well, or it
        // would count twice. A shot is an armed beam; a warning is not.
        if (thing.ray != Vec2{})
            beams.push_back({nullptr, thing.box, thing.ray, thing.kind == Sighting::Shot});
        else if (thing.kind != Sighting::PickUp)
            threats.push_back(threatOf(thing));
    }

    Vec2 best = fighter;
    float least = Never;
    const auto consider = [&](Vec2 place, float cost) {
        const Dash dash{fighter, within(place, Airspace)};
        // Being off sideways counts more than being off in height, as guns need the right column.
        // A place 100 across and 50 up from the goal, 10 ticks away, costs 100 + 30 + 20 = 150.
        cost += std::abs(dash.to.x - goal.x) + std::abs(dash.to.y - goal.y) * 0.6f + dash.ticks * 2;
        for (const Hazard& beam : beams)
            cost += costOf(dash, beam);
        // Threats never lower the cost, so a place can be dropped as soon as it reaches the best
        // so far. A new kind of cost below zero would break this.
        for (const Threat& threat : threats)
            if (cost >= least || (cost += costOf(dash, threat)) >= least)
                return;
        if (cost < least) {
            least = cost;
            best = dash.to;
        }
    };
    // The likely winners go first: a low `least` from the start lets most of the ring below be
    // dropped early.
    consider(previous, -FicklenessCost);
    consider(goal, 0);
    consider(fighter, 0);
    consider({goal.x, fighter.y}, 0);
    // Six rings of twelve directions, 72 places around the fighter; those outside the airspace are
    // moved to its edge by consider().
    for (const float distance : {25, 55, 100, 160, 240, 340})
        for (int degrees = 0; degrees < 360; degrees += 30)
            consider(fighter + Vec2::fromDegrees(static_cast<float>(degrees)) * distance, 0);

    const Dash chosen{fighter, best};
    // The flag tells that even the best course meets a threat within 15 ticks, on the way or while
    // waiting at its end. The berth is left out here: a near miss is no emergency.
    return {best, std::ranges::any_of(threats, [&](auto& threat) { return chosen.meets(threat, 0) < LastMoment; })};
}

} // namespace playtest
