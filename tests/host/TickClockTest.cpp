/*
 * Checks that TickClock turns display times into sixty ticks a second and limits what a stall can
 * pile up.
 */
#include "host/desktop/TickClock.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(TickClock, GivesSixtyTicksASecondAtAnyDisplayRate) {
    for (const int hertz : {24, 60, 75, 144}) {
        TickClock clock({});
        int ticks = 0;
        for (int frame = 0; frame <= 10 * hertz; ++frame)
            ticks += clock.takeDue(TickClock::Time(frame * 1'000'000'000ns / hertz));
        EXPECT_NEAR(ticks, 600, 1) << hertz;
    }
}

TEST(TickClock, CatchesUpFiveTicksAfterAStallAndDropsTheRest) {
    TickClock clock({});
    const TickClock::Time later(3005ms);
    // About 180 ticks are due after 3.005 s; those beyond 5 are dropped, not handed out later.
    EXPECT_EQ(clock.takeDue(later), 5);
    EXPECT_EQ(clock.takeDue(later), 0);
    EXPECT_LE(clock.nextDue(), later + TickClock::Tick);
}

} // namespace
} // namespace host
