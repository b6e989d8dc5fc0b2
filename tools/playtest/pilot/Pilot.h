// Flies a battle as a good player does, through touches alone.
#pragma once

#include "pilot/Course.h"
#include "support/HeadlessHost.h"

namespace belmivo {
class FightMenuLayer;
}

namespace playtest {

struct Orders {
    bool idle = false; ///< neither steer nor bomb
    int revives = 0;   ///< the most to buy
};

struct Outcome {
    bool won = false;
    int stars = 0; ///< by the share shot down, also where the game awards none
    int kills = 0;
    int enemies = 0;
    int hits = 0;     ///< a beam counts once for as long as it burns
    float damage = 0; ///< in fighters: 1 is all the hit points of one
    int bombs = 0;
    int revives = 0;
    int diamonds = 0; ///< picked up
    float seconds = 0;
    float bossSeconds = 0;
    int bossPhase = 0; ///< the last that was reached
};

/// Takes over the battle that is on the screen. Throws when that makes no progress.
class Pilot {
public:
    Pilot(support::HeadlessHost& host, Orders orders);

    /// Lets a tick pass, or a few for a tap. False once the battle is decided, with its last screen still up.
    bool step();
    const Outcome& finish();

private:
    void keepLog();
    bool answerDialogs();
    void think();
    bool shouldBomb() const;
    void steer();
    void letGo();
    void tap(Vec2 location);

    support::HeadlessHost& host_;
    Orders orders_;
    FightLayer& fight_;
    FightMenuLayer& hud_;
    std::int64_t start_;
    std::int64_t steps_ = 0;
    Eyes eyes_;
    Course course_;
    std::optional<Vec2> finger_; ///< while it is down
    float hp_;
    bool hurting_ = false;
    Outcome outcome_;
};

} // namespace playtest
