/*
 * Checks the scene tree: how positions pass between parent and child, when nodes enter and leave,
 * and what becomes of callbacks and memory when nodes are removed. Weak pointers show whether an
 * object is gone. A removed object is not destroyed on the spot, which lets a callback remove its
 * own node and go on using it.
 */
#include "support/Fixtures.h"

namespace support {
namespace {

/// Counts its comings and goings.
template <class Base>
class Watched : public Base {
public:
    int entries = 0;
    int exits = 0;
    std::function<void()> entered = [] {};

private:
    void onEnter() override {
        ++entries;
        entered();
    }
    void onExit() override { ++exits; }
};

using Nodes = EngineFixture;

TEST_F(Nodes, AChildsOriginIsTheLowerLeftCornerOfItsTurnedParent) {
    auto* parent = scene()->add<Node>({.at = {100, 100}, .anchor = {0.5f, 0.5f}, .scale = 2, .rotation = 90});
    parent->setContentSize({40, 20});
    const auto* child = parent->add<Node>({.at = {5, 0}});
    // From the parent's centre the child is at (5 - 20, 0 - 10), doubled (-30, -20), and turned
    // clockwise by 90 degrees (-20, 30). Added to (100, 100) that is (80, 130).
    EXPECT_THAT(child->toWorld({}), isNear(Vec2{80, 130}));
    EXPECT_THAT(child->toLocal({80, 128}), isNear(Vec2{1, 0}));

    const auto* layer = scene()->add<Layer>({.scale = 0.5f});
    EXPECT_EQ(layer->getWorldBox(), Rect(180, 320, 360, 640));
}

TEST_F(Nodes, AnyCallbackMayRemoveItsParentAndGoOn) {
    using Call = std::function<void()>;
    const std::function<void(Node*, Call)> ways[] = {
        [](Node* node, Call call) { node->run(call, call); },
        [](Node* node, Call call) { node->schedule("timer", 0, call); },
        [](Node* node, Call call) { node->observe("news", call); },
        [](Node* node, Call call) { node->listen({.ended = [call](const Touch&) { call(); }}); },
    };
    for (const auto& arrange : ways) {
        auto* parent = scene()->add<Node>();
        const Weak<Node> twins[] = {parent->add<Node>({.tag = 1}), parent->add<Node>({.tag = 1})};
        int tagsRead = 0;
        for (Node* twin : twins) {
            arrange(twin, [twin, &tagsRead] {
                twin->getParent()->removeFromParent();
                tagsRead += twin->getTag();
            });
        }
        post("news");
        tap({1, 1});
        // Both twins have tag 1 and either callback removes their common parent. A sum of 1 thus
        // proves that one call ran to its end and no other followed, not even the second in the
        // same sequence.
        EXPECT_EQ(tagsRead, 1);
        EXPECT_TRUE(!twins[0] && !twins[1]);
    }
}

TEST_F(Nodes, RemovalEndsTheWorkOfDescendantsAndTheNodeMayComeBack) {
    auto* parent = scene()->add<Node>();
    auto* child = parent->add<Watched<Node>>();
    child->run(moveBy(1, {60, 0}));
    child->schedule("timer", 0, [] { FAIL(); });
    parent->removeFromParent();
    // The parent is put back before any tick, while the plain pointer to it still holds good.
    scene()->addChild(parent);
    tick(2);
    EXPECT_EQ(child->getX(), 0);
    EXPECT_EQ(child->entries, 2);
    EXPECT_EQ(child->exits, 1);
}

TEST_F(Nodes, ChildrenAddedDuringTheirParentsEntryEnterOnce) {
    const auto parent = create<Watched<Node>>();
    // The two entries add a child each, which makes three with the first. A z of -1 puts the new
    // child ahead of the others, so the order changes in the middle of the entry.
    parent->entered = parent->add<Watched<Node>>()->entered = [&] { parent->add<Watched<Node>>({.z = -1}); };
    scene()->addChild(parent);
    ASSERT_EQ(parent->getChildren().size(), 3u);
    for (const auto* node : findAll<Watched<Node>>())
        EXPECT_EQ(node->entries, 1);
}

TEST_F(Nodes, OfTwoScenesAskedForInOneTickTheLaterComesAfterThatTick) {
    const Weak<Scene> old = scene();
    auto earlier = create<Watched<Scene>>();
    const auto later = create<Watched<Scene>>();
    const Weak<Node> earliersChild = earlier->add<Node>();
    earliersChild->run([] { FAIL(); });
    earlier->entered = [] { FAIL(); };

    bool oldOneFinishedItsTick = false;
    old->run([&] {
        // The test gives up its own reference here, so that the scene that never enters can be
        // destroyed along with its child.
        director().replaceScene(std::exchange(earlier, nullptr));
        director().replaceScene(later);
    });
    old->schedule("timer", 0, [&] { oldOneFinishedItsTick = scene() == old; });
    tick();

    EXPECT_TRUE(oldOneFinishedItsTick);
    EXPECT_EQ(scene(), later);
    EXPECT_EQ(later->entries, 1);
    EXPECT_FALSE(old || earliersChild);
}

TEST_F(Nodes, AnObjectThatOutlivesItsLaunchIsALeak) {
    Ptr<Node> kept = scene()->add<Node>();
    quit();
    EXPECT_EQ(takeProblems("leaked 1 "), 1);
    kept = nullptr;
    // No tick follows in this test, so the dropped node is released by hand.
    Ref::releaseDropped();
}

} // namespace
} // namespace support
