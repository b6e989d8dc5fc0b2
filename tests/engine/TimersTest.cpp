/*
 * Checks on which tick, and in which order, a node's actions, updates and timers run. The fixture
 * keeps the tick count at its start, and the callbacks leave either tick numbers in one vector or
 * letters in one string, which the tests compare with the expected sequence. The numbers rest on
 * sixty ticks to a second, so 70 seconds make 4200.
 */
#include "support/Fixtures.h"

namespace support {
namespace {

using testing::ElementsAre;

class Ticker : public Node {
public:
    std::function<void()> onUpdate = [] {};
    std::vector<float> told;

    void update(float) override { onUpdate(); }
    void step(float seconds) { told.push_back(seconds); }
    void otherStep() { told.push_back(-1); }
    using Node::runWithoutScene;
};

class Timers : public EngineFixture {
protected:
    /// A callback that notes the tick, counted from the start of the test.
    auto noting() {
        // While a tick runs, ticks() still holds the count from before it; adding 1 makes the
        // first tick read as 1.
        return [this] { fired.push_back(static_cast<int>(ticks() - start + 1)); };
    }
    /// Gives the node an action, an update and a timer that each add a letter to the trace on every tick.
    void traceEverything(Ticker* traced) {
        traced->schedule("timer", 0, [this] { trace += 't'; });
        traced->onUpdate = [this] { trace += 'u'; };
        traced->scheduleUpdate();
        traced->run(forever([this] { trace += 'a'; }));
    }
    std::string traceOfATick() {
        trace.clear();
        tick();
        return trace;
    }

    const std::int64_t start = ticks();
    Ticker* node = scene()->add<Ticker>();
    std::vector<int> fired;
    std::string trace;
};

TEST_F(Timers, FallOnTheNearestTickAndCarryTheirRemainder) {
    // An interval shorter than a tick gives one call a tick. Longer ones carry their remainder:
    // 0.07 s is 4.2 ticks, so calls fall on ticks 4, 8, 13, 17 and 21, which makes 1000 in 70
    // seconds, where a fixed 4 ticks would make 1050.
    const struct {
        float interval;
        int first, callsIn70Seconds;
    } cases[] = {{0, 1, 4200},     {1.0f / 60, 1, 4200}, {0.01f, 1, 4200},
                 {0.07f, 4, 1000}, {0.1f, 6, 700},       {3.5f, 210, 20}};
    for (const auto& [interval, first, calls] : cases) {
        const auto before = ticks() - start;
        fired.clear();
        node->schedule("timer", interval, noting());
        runFor(70);
        ASSERT_EQ(std::ssize(fired), calls) << interval;
        EXPECT_EQ(fired.front() - before, first) << interval;
    }
}

TEST_F(Timers, AreKnownByTheirMemberAndRestartWhenSetAgain) {
    node->schedule(&Ticker::step, 0.1f);
    node->scheduleOnce(&Ticker::otherStep, 0.1f);
    tick(5);
    // Setting the timer again at tick 5 restarts its count of 6, so step is due at tick 11 and is
    // still missing at tick 10, while otherStep has run once at tick 6.
    node->schedule(&Ticker::step, 0.1f);
    tick(5);
    EXPECT_THAT(node->told, ElementsAre(-1));
    EXPECT_FALSE(node->isScheduled(&Ticker::otherStep));
    tick();
    EXPECT_THAT(node->told, ElementsAre(-1, testing::FloatEq(0.1f)));
}

TEST_F(Timers, KeepTheirCountAndMayBeSetAgainFromTheirOwnCall) {
    node->schedule("thrice", {.interval = 0.1f, .times = 3}, noting());
    // The new timer takes the key of the one whose call is still running, and must not be lost
    // when that one ends: the first runs on tick 60, the second on 61.
    node->scheduleOnce("once", 1, [this] { node->scheduleOnce("once", 0, noting()); });
    runFor(2);
    EXPECT_THAT(fired, ElementsAre(6, 12, 18, 61));
}

TEST_F(Timers, ATickRunsTouchesActionsUpdatesTimersAndNothingThatItStarted) {
    traceEverything(node);
    node->listen({.ended = [this](const Touch&) {
        trace += '!';
        // Set while the tick handles its touches, this timer has to wait for the next tick,
        // although timers come last in a tick.
        node->scheduleOnce("later", 0, [this] { trace += 'L'; });
    }});
    press({1, 1});
    touch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(traceOfATick(), "!aut");
    EXPECT_EQ(traceOfATick(), "autL");
    // This takes away the update and the timers but leaves the action running.
    node->unscheduleAll();
    EXPECT_EQ(traceOfATick(), "a");
}

TEST_F(Timers, WaitUntilTheNodeIsInTheSceneUnlessItRunsWithoutOne) {
    const auto waiting = create<Node>();
    const auto sceneless = create<Ticker>();
    sceneless->runWithoutScene();
    waiting->scheduleOnce("timer", 0.1f, noting());
    sceneless->scheduleOnce("timer", 0.1f, noting());
    tick(10);
    // The waiting timer begins to count here, after 10 ticks, and fires at 10 + 6 = 16.
    scene()->addChild(waiting);
    tick(10);
    EXPECT_THAT(fired, ElementsAre(6, 16));
}

TEST_F(Timers, PausingANodeSparesItsChildren) {
    traceEverything(node);
    node->add<Node>()->schedule("child", 0, [this] { trace += 'c'; });
    node->pause();
    EXPECT_EQ(traceOfATick(), "c");
    node->resume();
    EXPECT_EQ(traceOfATick(), "autc");
}

TEST_F(Timers, APausedDirectorStillHearsTouchesAndOutlastsTheBackground) {
    traceEverything(node);
    node->listen({.ended = [this](const Touch&) { trace += '!'; }});
    director().pause();
    tap({1, 1});
    EXPECT_EQ(trace, "!");
    // Restarting the loop must not lift the pause; that takes resume().
    director().stopLoop();
    director().startLoop();
    EXPECT_EQ(traceOfATick(), "");
    director().resume();
    EXPECT_EQ(traceOfATick(), "aut");
    director().stopLoop();
    EXPECT_EQ(traceOfATick(), "");
}

} // namespace
} // namespace support
