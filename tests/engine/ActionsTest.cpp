/*
 * Runs actions on a single node, steps the clock and compares the node's state with values worked
 * out by hand. A tick is a sixtieth of a second. Where the order or number of steps matters, a
 * shared counting action records how often it was called.
 */
#include "support/Fixtures.h"

namespace support {
namespace {

class Actions : public EngineFixture {
protected:
    Node* node = scene()->add<Node>();
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(Actions, ALoneMoveEndsExactlyOnItsTarget) {
    const Vec2 target{123.456f, -0.001f};
    for (const Action& move : {moveTo(0.37f, target), moveTo(0, target), easeBackOut(moveTo(0.37f, target)),
                               easeExponentialOut(moveTo(0.37f, target)), bezierTo(0.37f, {{9, 9}, {-7, 3}, target})}) {
        node->setPosition({700.1f, 1279.3f});
        node->run(move);
        tick(22);
        EXPECT_EQ(node->getPosition(), target);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, MovesAddUpWithEachOtherAndWithAPositionSetMeanwhile) {
    // The second move starts at the origin and adds only (0, 30), so half a second gives (30, 30).
    // The tolerance is just over the one unit each covers in a tick.
    node->run(moveBy(1, {60, 0}));
    node->run(moveTo(0.5f, {0, 30}));
    runFor(0.5f);
    EXPECT_THAT(node->getPosition(), isNear(Vec2{30, 30}, 1.01f));
    node->setY(100);
    runFor(0.5f);
    EXPECT_THAT(node->getPosition(), isNear(Vec2{60, 100}, 1.01f));
}

TEST_F(Actions, ASequenceHandsOnItsLeftoverTime) {
    node->run(repeat(100, sequence(moveBy(0.07f, {7, 0}), count, count)));
    tick(5);
    // A round takes 0.07 s, or 4.2 ticks, so 5 ticks finish one and 419 finish 99. The 420th makes
    // 100 only if no round loses its fraction of a tick.
    EXPECT_NEAR(node->getX(), 100 * 5 / 60.0f, 0.01f);
    EXPECT_EQ(calls, 2);
    tick(414);
    EXPECT_EQ(calls, 198);
    tick();
    EXPECT_EQ(calls, 200);
    EXPECT_NEAR(node->getX(), 700, 0.01f);
}

TEST_F(Actions, AStepThatStopsTheNodesActionsEndsItsSequenceAndNotWhatItStarts) {
    const auto startAnew = [this] {
        node->stopAllActions();
        node->run(hide());
    };
    // Only the first count runs: the stop cancels the rest of the sequence, its sibling in the
    // spawn and the count after it.
    node->run(spawn(sequence(count, startAnew, count), count), count);
    tick();
    EXPECT_TRUE(node->isVisible());
    tick();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, ASpawnLastsAsLongAsItsLongestPartAndATagStopsOnlyItsAction) {
    node->run(spawn(fadeOut(0.5f), scaleTo(1, 3)), count);
    node->runTagged(7, forever(rotateBy(1, 90)));
    runFor(0.5f);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    runFor(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getScaleX(), 3);
    EXPECT_NEAR(node->getRotation(), 45, 0.01f);
}

TEST_F(Actions, RotatingToAnAngleTakesTheShorterWay) {
    node->setRotation(350);
    // The short way from 350 is +40, so halfway is 370, which the remainder brings to 10; the long
    // way would give -170.
    node->run(rotateTo(1, 30));
    runFor(0.5f);
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), 10, 0.01f);
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTimeAndMayRestoreTheEarlierOne) {
    for (const int width : {1, 2, 3, 4})
        writePicture(numbered("frame%d.png", width), {width, 1});
    auto* sprite = scene()->add<Sprite>({}, "frame4.png");
    sprite->run(animate(findPictures("frame%d.png", 1, 3), 0.05f, AfterAnimation::RestoreFrame));
    std::string shown;
    for (int i = 0; i < 10; ++i) {
        tick();
        shown += std::to_string(std::lround(sprite->getContentSize().width));
    }
    EXPECT_THAT(shown, testing::MatchesRegex("1{2,3}2{2,4}3{2,4}44"));
}

} // namespace
} // namespace support
