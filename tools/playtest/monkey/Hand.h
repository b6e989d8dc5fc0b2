// A careless hand: it goes for whatever looks touchable, at any moment, and often misses or thinks again.
#pragma once

#include "monkey/Dice.h"
#include "support/HeadlessHost.h"

namespace playtest {

class Hand {
public:
    Hand(support::HeadlessHost& host, Dice& dice) : host_(host), dice_(dice) {}

    /// One gesture.
    void fumble();
    /// Taps what is due in the tutorial or else the foremost controls, as somebody who wants to get on.
    void tapOnward();
    /// Taps "continue" in the pause dialog. False when there is none.
    bool unpause();

private:
    engine::Vec2 anywhere();
    engine::Vec2 aim(bool foremost);

    support::HeadlessHost& host_;
    Dice& dice_;
};

} // namespace playtest
