/*
 * Checks how a row of a script turns into planes and flight paths. Most tests send a row, let the
 * clock run and compare positions and rotations with figures worked out from the screen, 720 by
 * 1280, and from the size of the plane's picture. The last two post the AutoPlane event instead,
 * which brings in planes that belong to no row. The planes are held by Ptr, because a flight that
 * ends takes its plane off the layer while the test still wants to look at it.
 */
#include "EnemyFixture.h"

namespace support {
namespace {

class FormationTest : public EnemyFixture {
protected:
    /// The planes of a row of Raiders.
    std::vector<Ptr<Enemy>> send(int type, int appear, int count, float speed, std::string drop = "0|0") {
        layer().sendRow({.enemyId = 1003,
                         .appearPos = appear,
                         .formationType = type,
                         .count = count,
                         .speed = speed,
                         .secondDrop = drop});
        // This is the whole field, not just the new row, so a test that sends several rows has to
        // empty the layer between them for its indices to hold.
        return layer().getEnemys();
    }
    void clear() {
        for (Enemy* plane : layer().getEnemys())
            layer().removeEnemy(plane);
    }

    const float w = Enemy::pictureSize(1003).width, h = Enemy::pictureSize(1003).height;
};

TEST_F(FormationTest, AppearPositionsRunAlongThreeEdges) {
    // Along the top, x is 72 times the index: 5 gives 360. Down the sides, y starts at 1240 and
    // drops 200 per step, from 10 on the right and from 20 on the left, so 16 and 26 both end at
    // 40. Index 0 is the exception, 40 below the top edge, and 18 shows that the left side also
    // runs on upwards.
    const std::pair<int, Vec2> cases[] = {{0, {0, 1240}},  {5, {360, 1280}}, {-1, {-72, 1280}}, {10, {720, 1240}},
                                          {16, {720, 40}}, {18, {0, 1640}},  {20, {0, 1240}},   {26, {0, 40}}};
    for (const auto& [index, place] : cases)
        EXPECT_EQ(EnemyLayer::getEnemyAppearPos(index), place) << index;
}

TEST_F(FormationTest, APlaneWhoseFlightEndsInViewFliesOnAsAFadingPicture) {
    // Taken while the plane is alive, since the picture that flies on is recognised by this frame
    // alone.
    const SpriteFrame* raider = send(2, 0, 1, 1).front()->body->getFrame();
    const auto picture = [&] {
        return findWhere<Sprite>([&](const Sprite& sprite) { return sprite.isShown() && sprite.getFrame() == raider; });
    };
    ASSERT_TRUE(runUntil([&] { return layer().liveEnemies.empty(); }, 2));
    // The flight ends at the right edge, at x = 720, so a few more ticks must carry the picture
    // past it.
    tick(6);
    ASSERT_TRUE(picture());
    EXPECT_GT(picture()->getX(), DesignWidth);
    runFor(0.5f);
    EXPECT_FALSE(picture());
}

TEST_F(FormationTest, ScriptedFlightsStartPassAndEndWhereTheyShould) {
    // The member is the index of the plane to follow within its row, and the seconds are the
    // length of the whole flight. Rotations are not reduced to one turn: a loop from -120 to 300
    // is a turn of 420 degrees.
    struct Case {
        int type, appear, member;
        float speed, seconds;
        Vec2 start, halfway, end;
        float startRotation, endRotation;
    };
    // The point of a cubic Bezier curve at half its parameter. For the first case, y is (1040 + 3
    // * 840 + 3 * 440 + 240) / 8 = 640. It serves as the place at half time only because the
    // flight runs evenly along the parameter.
    const auto middleOf = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return (a + b * 3 + c * 3 + d) / 8; };
    const auto curve = [&](int type, int appear, int member, float seconds, Vec2 start, Bezier path, float from,
                           float to) {
        return Case{
            type,     appear, member, 1, seconds, start, middleOf(start, path.control1, path.control2, path.end),
            path.end, from,   to};
    };
    // The centre of a plane that is just out of sight beyond either side.
    const float left = -w / 2, right = 720 + w / 2;
    // clang-format off
    const Case cases[] = {
        curve(1, 21, 0, 3, {left, 1040}, {{400, 840}, {400, 440}, {0, 240}}, -90, 90),
        curve(1, 15, 0, 3, {right, 240}, {{320, 440}, {320, 840}, {720, 1040}}, 90, 270),
        curve(2, 2, 0, 1.5f, {144 + left, 1280}, {{344, 880}, {664, 880}, {720, 1280}}, -30, -150),
        curve(2, 8, 0, 1.5f, {576 - left, 1280}, {{376, 880}, {56, 880}, {0, 1280}}, 30, 150),
        {3, 21, 0, 1, 6, {left, 1040}, {360, 600}, {720, 1040}, -120, 300},
        {3, 11, 0, 1, 6, {right, 1040}, {360, 600}, {0, 1040}, 120, -300},
        curve(4, 20, 0, 3, {left, 600}, {{360, 830}, {600, 1060}, {400, 1280}}, -90, -210),
        curve(4, 7, 1, 3, {right, 680}, {{420, 910}, {200, 1140}, {400, 1280}}, 90, 210),
        curve(5, 24, 0, 3, {left, 440}, {{280, 450}, {520, 760}, {720, 1080}}, -120, -165),
        curve(5, 14, 0, 3, {right, 440}, {{520, 450}, {280, 760}, {0, 1080}}, 120, 165),
        curve(6, 3, 0, 3, {left, 1280}, {{280, 960}, {520, 650}, {720, 640}}, -30, -90),
        curve(6, 5, 0, 3, {right, 1280}, {{520, 960}, {280, 650}, {0, 640}}, 30, 90),
        {8, 24, 0, 1, 6, {left, 440}, {360, 1040}, {720, 440}, -60, -480},
        {14, 21, 0, 6, 4, {left, 1040}, {720 + left, 625}, {left, 210}, -60, 60},
        {14, 15, 0, 6, 4, {right, 240}, {-left, 655}, {right, 1070}, 120, -120},
        {16, 4, 0, 1, 3.5f, {240, 1400}, {60, 1050 - 180 / 0.5774f}, {360, -200}, 0, 0},
        {16, 5, 0, 1, 3.5f, {480, 1400}, {660, 1050 - 180 / 0.5774f}, {360, -200}, 0, 0},
        {17, 0, 0, 1, 8, {360, 1400}, {360, 700}, {360, 0}, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("type {} from {}", c.type, c.appear));
        const Ptr<Enemy> plane = send(c.type, c.appear, 1, c.speed).at(c.member);
        EXPECT_THAT(plane->getPosition(), isNear(c.start));
        EXPECT_EQ(plane->getRotation(), c.startRotation);
        // Stopping halfway catches a path that has the right ends but the wrong bend.
        runFor(c.seconds / 2);
        EXPECT_THAT(plane->getPosition(), isNear(c.halfway, 1));
        runFor(c.seconds / 2);
        EXPECT_THAT(plane->getPosition(), isNear(c.end, 1));
        EXPECT_NEAR(plane->getRotation(), c.endRotation, 0.1f);
        // The plane leaves the layer by the time its flight ends, yet keeps its last position and
        // rotation.
        EXPECT_EQ(plane->getParent(), nullptr);
        // Some types send more planes than the one followed, and these would shift the indices of
        // the next case.
        clear();
    }
}

TEST_F(FormationTest, LinesKeepThirtyUnitsBetweenPlanes) {
    struct Case {
        int type, appear;
        Vec2 heading;
        float rotation;
    };
    // The speed counts along each axis, not along the path: a diagonal line at 4 moves 4 across
    // and 4 down in a tick, about 5.7 in all.
    for (const Case& c : {Case{0, 5, {0, -1}, 0},
                          {0, 21, {1, 0}, -90},
                          {0, 12, {-1, 0}, 90},
                          {10, 20, {1, -1}, -45},
                          {10, 15, {-1, 1}, 135}}) {
        SCOPED_TRACE(fmt::format("type {} from {}", c.type, c.appear));
        const auto planes = send(c.type, c.appear, 2, 4);
        runFor(1);
        const Vec2 before = planes[0]->getPosition();
        tick();
        EXPECT_THAT(planes[0]->getPosition() - before, isNear(c.heading * 4));
        // Centres lie a picture's height plus 30 apart. The tolerance allows for planes that can
        // only set off on whole ticks, 4 units of flight apart.
        EXPECT_THAT(planes[0]->getPosition() - planes[1]->getPosition(), isNear(c.heading * (h + 30), 9));
        EXPECT_EQ(planes[1]->getRotation(), c.rotation);
        EXPECT_TRUE(runUntil([&] { return layer().liveEnemies.empty(); }));
    }
}

TEST_F(FormationTest, ARowCountsAsItsCountWhateverFlies) {
    // Type, count, planes, carriers of the second drop.
    const std::array<int, 4> cases[] = {{0, 5, 5, 1},  {0, 0, 0, 0},  {4, 2, 4, 1},  {7, 3, 0, 0},  {9, 2, 4, 1},
                                        {11, 2, 6, 1}, {12, 4, 4, 1}, {12, 5, 0, 0}, {12, 6, 6, 1}, {13, 4, 1, 1},
                                        {15, 2, 1, 1}, {16, 1, 3, 1}, {17, 1, 3, 1}, {19, 2, 0, 0}, {20, 4, 4, 0}};
    for (const auto [type, count, planes, carriers] : cases) {
        SCOPED_TRACE(type);
        // Each case compares the total with its own count alone. The total follows the row, not
        // the planes: type 11 with a count of 2 sends six planes and adds 2, while type 7 sends
        // none and still adds 3.
        g_GameInfo.enemiesProduced = 0;
        const auto sent = send(type, 5, count, 3, "9|12");
        EXPECT_EQ(std::ssize(sent), planes);
        EXPECT_EQ(std::ranges::count_if(sent, [](Enemy* plane) { return plane->getDropNum2() == 12; }), carriers);
        EXPECT_EQ(g_GameInfo.enemiesProduced, count);
        clear();
    }
}

TEST_F(FormationTest, AWallSpansTheScreen) {
    const auto wall = send(20, 0, 4, 3);
    EXPECT_THAT(wall.front()->getPosition(), isNear(Vec2{w / 2 + 10, 1400}));
    EXPECT_THAT(wall.back()->getPosition(), isNear(Vec2{710 - w / 2, 1400}));
    clear();
    // A single plane has no gaps to share out, and must stand at the left end of the wall.
    EXPECT_THAT(send(20, 0, 1, 3).at(0)->getPosition(), isNear(Vec2{w / 2 + 10, 1400}));
}

TEST_F(FormationTest, APatrolStaysBetweenTheSides) {
    const Ptr<Enemy> patrol = send(13, 5, 1, 5).at(0);
    // Gives the patrol time to reach its height before its turning points are measured.
    runFor(5);
    // Each starts at the opposite extreme, so that the first sample replaces both.
    float least = 720, most = 0;
    for (int i = 0; i < 600; ++i) {
        tick();
        least = std::min(least, patrol->getX());
        most = std::max(most, patrol->getX());
    }
    EXPECT_NEAR(least, w / 2, 5);
    EXPECT_NEAR(most, 720 - w / 2, 5);
    EXPECT_NEAR(patrol->getY(), 930, 0.1f);
}

TEST_F(FormationTest, HangarPlanesFanOutAndTheWingsAreMadeOnce) {
    // The values are the kind, x, y and the number of the shot.
    post(event::AutoPlane, std::vector{1058, 360, 900, 0});
    EXPECT_THAT(layer().liveEnemies.at(0)->getPosition(), isNear(Vec2{260, 900}));
    runFor(1);
    // The two halves mirror each other about x = 360: 50 and 670 are both 310 away. Each further
    // plane is 30 closer in and 80 lower.
    const Vec2 places[] = {{50, 900}, {80, 820}, {110, 740}, {670, 900}, {640, 820}, {610, 740}};
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_THAT(layer().liveEnemies.at(i)->getPosition(), isNear(places[i]));

    for (const auto [kind, shot] : {std::array{1058, 1}, {1058, 2}, {1062, 0}, {1062, 1}})
        post(event::AutoPlane, std::vector{kind, 360, 900, shot});
    // Five posts of six planes. Wings made afresh for each post would leave more than seven
    // children once the planes have gone.
    EXPECT_EQ(layer().liveEnemies.size(), 30u);
    runFor(3.1f);
    EXPECT_EQ(layer().getChildren().size(), 7u) << "only the six wings and the node of departures stay";
    EXPECT_EQ(g_GameInfo.enemiesProduced, 0);
}

TEST_F(FormationTest, SpawnAppearsSwellsWhenHitAndDives) {
    post(event::AutoPlane, std::vector{1063, 0, 0, 0});
    const auto spawn = layer().getEnemys();
    ASSERT_EQ(spawn.size(), 5u);
    // Killed on the tick that made it, so it must be out of sight half a second later, when its
    // neighbour has appeared.
    spawn[0]->beHit(1e6f);
    runFor(0.5f);
    EXPECT_FALSE(spawn[0]->isVisible());
    EXPECT_TRUE(spawn[1]->isVisible());

    spawn[1]->beHit(spawn[1]->hp / 2);
    EXPECT_FLOAT_EQ(spawn[1]->body->getScaleX(), 0.4f);
    runFor(7.4f);
    EXPECT_LT(spawn[1]->getY(), 400);
    EXPECT_TRUE(spawn[1]->child(104)->isVisible());
    runFor(0.6f);
    EXPECT_THAT(layer().liveEnemies, testing::IsEmpty());
}

} // namespace
} // namespace support
