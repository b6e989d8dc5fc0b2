/*
 * Plays small skeletal animations tick by tick and checks the pose, the drawn corners and the
 * calls to listeners. The constructor writes the atlas and the skeleton to files and puts one
 * craft in the scene. Entries queued on a track follow one another, and listeners made by note
 * record a name in heard, so its content shows which entries completed and in what order.
 */
#include "engine/skeleton/Skeleton.h"
#include "support/Fixtures.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto CraftAtlas = R"({"pages": [{"file": "craft.png", "regions": {
    "wing": {"rect": [0, 0, 20, 10], "origin": [5, 2]},
    "wreck": {"rect": [0, 0, 8, 8], "origin": [4, 4]},
    "flag_en": {"rect": [0, 0, 4, 4], "origin": [0, 0]},
    "flag_fr": {"rect": [0, 0, 6, 6], "origin": [0, 0]}}}]})";

// The tip rests at 100 + 10 = 110. In ticks, rise lasts 30 and climbs one unit in each, bob takes
// 3 x 6 = 18, and low stays at -30 for the 60 of its duration. The flag has a region only in the
// skins en and fr.
constexpr auto Craft = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "tip", "parent": "arm", "x": 10}],
    "slots": [{"name": "wing", "bone": "arm", "attachment": "wing"}, {"name": "flag", "bone": "root", "attachment": "flag"}],
    "skins": {"en,fr": {"flag": {"flag": "flag_%s"}}},
    "animations": {
        "rise": {"bones": {"root": {"move": [[0, 0, 0], [0.5, 0, 30]]}},
                 "slots": {"wing": {"attachment": [[0, "wing"]]}},
                 "events": [[0, "start"], [0.25, "half"], [0.5, "top"]]},
        "turn": {"bones": {"arm": {"turn": [[0, 0], [1, 90]]}}},
        "low": {"bones": {"root": {"move": [[0, 0, -30]]}}, "duration": 1},
        "bob": {"bones": {"root": {"move": [[0, 0, 0], [0.1, 0, 6]]}}, "repeat": 3}}})";

class SkeletonTest : public EngineFixture {
protected:
    SkeletonTest() {
        writePicture("spine/craft.png", Size{20, 10});
        assets.write("spine/craft.atlas", CraftAtlas);
        assets.write("spine/craft.json", Craft);
        craft = scene()->add<Skeleton>({.at = {300, 400}}, "spine/craft.json", "spine/craft.atlas");
    }

    auto note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    float height() const { return craft->getBonePosition("root").y; }

    Skeleton* craft;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, RegionHangsByItsOriginOnItsTurnedBone) {
    craft->play("turn");
    runFor(1);
    EXPECT_THAT(craft->getBonePosition("tip"), isNear(Vec2{100, -10}));
    const auto& corners = frame().vertices;
    ASSERT_EQ(corners.size(), 4u);
    // The arm is at (400, 400) and the origin counts from the upper left, so the lower left corner
    // hangs at (-5, -8). Turned clockwise that is (-8, 5), hence (392, 405). The flag adds no
    // corners, as no skin is set.
    EXPECT_THAT(corners[0].position, isNear(Vec2{392, 405}));
    EXPECT_THAT(corners[2].position, isNear(Vec2{402, 385}));
}

TEST_F(SkeletonTest, QueuedEntriesFollowOneAnotherWithTheirOwnListeners) {
    craft->play("rise").onComplete(note("rise"));
    craft->queue("bob").onComplete(note("bob"));
    craft->queueLoop("rise").onComplete(note("loop"));
    // These are the lengths of rise, bob and two rounds of the loop, which completes once in each
    // round.
    for (const int length : {30, 18, 30, 30}) {
        const std::size_t before = heard.size();
        tick(length - 1);
        EXPECT_EQ(heard.size(), before);
        tick();
        EXPECT_EQ(heard.size(), before + 1);
    }
    EXPECT_THAT(heard, ElementsAre("rise", "bob", "loop", "loop"));
}

TEST_F(SkeletonTest, QueueWaitsForTheEndOfALoopAndNotOnAnIdleTrack) {
    craft->loop("rise");
    tick(40);
    craft->queue("low");
    craft->queue("turn", 2);
    EXPECT_EQ(craft->getAnimation(2), "turn");
    // 40 + 19 ticks are one short of the end of the loop's second round, where low takes over.
    tick(19);
    EXPECT_EQ(craft->getAnimation(), "rise");
    tick();
    EXPECT_EQ(craft->getAnimation(), "low");
}

TEST_F(SkeletonTest, EventsFireOnceInEachLoopWhateverTheTimeScale) {
    craft->setTimeScale(20);
    craft->loop("rise").onEvent([&](const std::string& name) { heard.push_back(name); });
    // Three ticks at twenty times the speed make one second, or two rounds. The second tick runs
    // from 0.33 to 0.67 s and so holds the last event of one round and the first of the next.
    tick(3);
    EXPECT_THAT(heard, ElementsAre("start", "half", "top", "start", "half", "top"));
}

TEST_F(SkeletonTest, ReplacedAndClearedEntriesNeverComplete) {
    craft->play("rise").onComplete(note("replaced"));
    craft->queue("low").onComplete(note("queued"));
    craft->play("turn").onComplete(note("cleared"));
    tick(59);
    craft->clearTracks();
    runFor(3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, ListenersMayPlayClearAndRemove) {
    const Weak<Skeleton> watched = craft;
    // The event at time 0 clears the track that is sending it, so rise never completes. Later,
    // tracks 9 and 10 end in the same tick, and the removal by the first must silence the second.
    craft->play("rise").onComplete(note("cut short")).onEvent([&](const std::string&) {
        craft->clearTracks();
        craft->play("bob").onComplete([&] {
            craft->play("low", 9).onComplete([&] { craft->removeFromParent(); });
            craft->play("low", 10).onComplete(note("after removal"));
        });
    });
    runFor(2);
    EXPECT_FALSE(watched);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, FinishedAnimationLeavesItsPoseForOthersToChange) {
    craft->play("rise");
    runFor(1);
    EXPECT_TRUE(craft->setAttachment("wing", "wreck"));
    EXPECT_FALSE(craft->setAttachment("wing", "unheard of"));
    craft->play("turn");
    // Turn moves neither the root nor the wing slot, so both keep what they had. If the finished
    // rise still applied, it would set the wing back.
    tick(5);
    EXPECT_EQ(height(), 30);
    EXPECT_EQ(craft->findSlot("wing")->attachment, "wreck");

    craft->clearTracks();
    craft->setToSetupPose();
    EXPECT_EQ(craft->getBonePosition("tip"), Vec2(110, 0));
    EXPECT_EQ(craft->findSlot("wing")->attachment, "wing");
}

TEST_F(SkeletonTest, MixCrossFadesOnOneTrack) {
    craft->setMix("rise", "low", 0.2f);
    craft->play("rise");
    craft->queue("low");
    runFor(0.6f);
    // Rise ends at 0.5 s, so 0.6 s is halfway through the mix, at the mean of 30 and -30.
    EXPECT_NEAR(height(), 0, 0.01f);
    runFor(0.1f);
    EXPECT_EQ(height(), -30);
}

TEST_F(SkeletonTest, StandsStillWhilePausedOrOutOfTheSceneAndThenGoesOn) {
    craft->play("rise");
    tick(10);
    craft->pause();
    tick(10);
    craft->resume();
    // Without this reference the removed craft would be destroyed in the ticks that follow.
    const Ptr<Skeleton> kept = craft;
    craft->removeFromParent();
    tick(10);
    EXPECT_NEAR(height(), 10, 0.01f);
    scene()->addChild(kept);
    tick(10);
    EXPECT_NEAR(height(), 20, 0.01f);
}

TEST_F(SkeletonTest, SkinChoosesTheRegionForOneNodeOfTheSharedData) {
    // This text is no valid skeleton, so the second craft must share the data already loaded.
    assets.write("spine/craft.json", "not read again");
    auto* other = scene()->add<Skeleton>({}, "spine/craft.json", "spine/craft.atlas");
    other->setSkin("fr");
    EXPECT_EQ(other->findSlot("flag")->region->size, Size(6, 6));
    EXPECT_EQ(craft->findSlot("flag")->region, nullptr);
}

TEST_F(SkeletonTest, MissingAnimationIsLoggedAndCompletes) {
    bool completed = false;
    craft->play("dance").onComplete([&] { completed = true; });
    tick();
    EXPECT_TRUE(completed);
    EXPECT_EQ(takeProblems("dance"), 1);
}

} // namespace
} // namespace support
