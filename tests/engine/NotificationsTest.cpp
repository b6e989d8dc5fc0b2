/*
 * Checks that a post calls the observers of its name at once, in the order they were added, and
 * that handlers may change the list meanwhile. Observers from addObserver append a letter to a
 * shared string, and hear clears it, posts and returns it, so the string shows the order of the
 * calls.
 */
#include "support/Fixtures.h"

namespace support {
namespace {

class Notifications : public EngineFixture {
protected:
    Node* addObserver(
        const char* name, char letter, std::function<void()> then = [] {}) {
        auto* node = scene()->add<Node>();
        node->observe(name, [=, this] {
            // The letter comes before the callback, so whatever a nested post adds stands after
            // it.
            heard += letter;
            then();
        });
        return node;
    }
    std::string hear(const char* name) {
        heard.clear();
        post(name);
        return heard;
    }

    std::string heard;
};

TEST_F(Notifications, HandlersMayPostAddAndRemoveObservers) {
    Node* doomed = nullptr;
    Node* first = addObserver("news", 'a', [&] {
        post("echo");
        doomed->stopObserving("news");
        first->stopObservingAll();
        addObserver("news", 'n');
    });
    doomed = addObserver("news", 'x');
    addObserver("news", 'b');
    addObserver("echo", 'e');
    // The nested echo is heard before b, x is removed before its turn, and n, added during the
    // post, waits for the next one.
    EXPECT_EQ(hear("news"), "aeb");
    EXPECT_EQ(hear("news"), "bn");
}

TEST_F(Notifications, AHandlerMayReplaceTheWholeCenter) {
    addObserver("news", 'a', [this] {
        resetNotifications();
        addObserver("news", 'n');
    });
    addObserver("news", 'x');
    addObserver("other", 'y');
    EXPECT_EQ(hear("news"), "a");
    EXPECT_EQ(hear("news"), "n");
    EXPECT_EQ(hear("other"), "");
}

TEST_F(Notifications, AnObserverGoesWithItsObject) {
    create<Node>()->observe("news", [this] { heard += 'a'; });
    // Nothing holds the node any more, yet it still hears until the tick destroys it.
    EXPECT_EQ(hear("news"), "a");
    tick();
    EXPECT_EQ(hear("news"), "");
}

TEST_F(Notifications, PayloadsArriveAsTheHandlerTakesThem) {
    scene()->observe("number", [this](int number) { heard += std::to_string(number); });
    scene()->observe("list", [this](const std::vector<int>& list) { heard += std::to_string(list.at(1)); });
    scene()->observe("object", [this](Node* node) { heard += std::to_string(node->getTag()); });
    post("number", 1);
    post("list", std::vector{0, 2});
    post("object", scene()->add<Node>({.tag = 3}));
    EXPECT_EQ(heard, "123");
}

} // namespace
} // namespace support
