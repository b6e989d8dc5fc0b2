// What the pilot knows of a battle: the things on the screen, as they were a fifth of a second ago, and
// judged no better than an eye judges them.
#pragma once

#include "engine/platform/Platform.h"
#include "game/battle/FightLayer.h"

#include <deque>
#include <random>

namespace playtest {

using namespace belmivo;

/// In the battle layer's space.
struct Sighting {
    /// A Warning is where an attack will strike, as one who knows the boss reads it from its sight, marker or wind-up.
    enum Kind { Shot, Warning, Plane, Unshootable, BossBody, BossPart, PickUp };

    Kind kind = Shot;
    Rect box;
    Weak<Node> who;
    Vec2 ray{};      ///< of a slanted beam, which shines from the box's origin
    Vec2 velocity{}; ///< units a tick, judged from two glances
    Vec2 error{};    ///< how this thing is misjudged, for as long as it is in sight; up to 1 each way
};

/// A shot that is taller than this is a beam.
inline constexpr float BeamHeight = 300;

using View = std::vector<Sighting>;

class Eyes {
public:
    static constexpr int GlanceTicks = 3;
    static constexpr int DelayTicks = 12;

    /// To be called every GlanceTicks. Returns what was seen DelayTicks ago, moved on as if nothing had turned since.
    const View& glance(const FightLayer& fight);

private:
    static void look(const FightLayer& fight, View& view);
    void judgeSpeeds(View& view, const View& before);

    std::deque<View> memory_{DelayTicks / GlanceTicks}; ///< the oldest first
    View belief_;
    std::mt19937 chance_{platform().seed};
    std::vector<std::pair<const Node*, const Sighting*>> index_;
};

} // namespace playtest
