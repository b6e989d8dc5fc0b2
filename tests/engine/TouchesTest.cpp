/*
 * Checks which listeners hear a touch and in what order. Listeners made by one helper add their
 * letter to a shared string, a capital when the touch begins and a small one when it ends, so a
 * single string shows who was asked, who took the touch and who was kept from it.
 */
#include "support/Fixtures.h"

namespace support {
namespace {

class Touches : public EngineFixture {
protected:
    struct Habit {
        bool takes = true;
        bool swallows = false;
    };

    /// Writes its capital letter when asked, and its small letter when the touch ends.
    Node* addListener(char letter, Node* parent, const Placing& placing, Habit habit) {
        auto* node = parent->add<Node>(placing);
        // The lambdas outlive this call, so letter and habit are captured by value. The comma
        // expression adds the letter first and then returns whether the touch is taken.
        node->listen({.began = [=, this](const Touch&) { return heard += letter, habit.takes; },
                      .ended = [=, this](const Touch&) { heard += static_cast<char>(std::tolower(letter)); },
                      .swallows = habit.swallows});
        return node;
    }
    std::string hearTap() {
        heard.clear();
        tap({1, 1});
        return heard;
    }

    std::string heard;
};

TEST_F(Touches, ListenersAreAskedFromTheTopmostDrawnVisibleOrNot) {
    const Habit declining{.takes = false};
    // From the bottom, the drawing order is E, D, C, B, A: a negative z puts D behind its own
    // parent, and A comes after C because it was added later. As they all decline, no small letter
    // follows.
    Node* parent = addListener('C', scene(), {}, declining);
    addListener('A', scene(), {.visible = false}, declining);
    addListener('B', parent, {.z = 5}, declining);
    addListener('D', parent, {.z = -1}, declining);
    addListener('E', scene(), {.z = -1}, declining);
    EXPECT_EQ(hearTap(), "ABCDE");
    // The global z lifts the parent together with its children, so B, C and D now come before A.
    parent->setGlobalZ(1);
    EXPECT_EQ(hearTap(), "BCDAE");
}

TEST_F(Touches, OnlyASwallowerThatTakesTheTouchKeepsItFromThoseBelow) {
    addListener('D', scene(), {}, {});
    Node* swallower = addListener('C', scene(), {}, {.swallows = true});
    // B declines, so its wish to swallow has no effect and C is still asked; C takes the touch,
    // and D hears nothing.
    addListener('B', scene(), {}, {.takes = false, .swallows = true});
    addListener('A', scene(), {}, {});
    EXPECT_EQ(hearTap(), "ABCac");
    swallower->removeFromParent();
    EXPECT_EQ(hearTap(), "ABDad");
}

TEST_F(Touches, ATouchStaysWithThoseWhoTookItsBeginning) {
    Node* leaving = addListener('A', scene(), {}, {});
    Touch latest;
    int cancellations = 0;
    scene()->listen(
        {.moved = [&](const Touch& moved) { latest = moved; }, .cancelled = [&](const Touch&) { ++cancellations; }});
    press({10, 10});
    // A leaves before the end and so writes no small letter; B arrives after the beginning and is
    // not asked at all.
    leaving->removeFromParent();
    addListener('B', scene(), {}, {});
    slide({20, 10});
    slide({25, 30});
    lift();
    EXPECT_EQ(heard, "A");
    // The delta is counted from the previous move, (25, 30) - (20, 10), and not from the start.
    EXPECT_EQ(latest.delta(), Vec2(5, 20));
    EXPECT_EQ(latest.start, Vec2(10, 10));

    press({1, 1});
    // A second press without a lift cancels the touch that is still down.
    press({2, 2});
    EXPECT_EQ(cancellations, 1);
}

} // namespace
} // namespace support
