/*
 * Checks the moving scenery behind a battle: the scrolling background, the decorations over it and
 * the layer that shakes. The showLevel helper stores the level number before it loads the battle's
 * resources and builds a new scene, and the tests then run the clock and compare positions with
 * speed times time. Two tests manage without a level: one builds a decoration by itself, and the
 * shaking test only needs some scene to add its layer to.
 */
#include "game/battle/GameBgDecorate.h"
#include "game/battle/GameBgLayer.h"
#include "game/battle/ShakeLayer.h"
#include "support/game/BattleFixture.h"

#include <set>

namespace support {
namespace {

constexpr int OrbitLevel = 1;
constexpr int CityLevel = 16;
constexpr int JungleLevel = 28;

class Scenery : public BattleFixture {
protected:
    GameBgLayer& showLevel(int level) {
        g_GameInfo.level = level;
        FightScene::addRes();
        showScene<Scene>();
        return *scene()->add<GameBgLayer>();
    }
};

TEST_F(Scenery, EveryLevelHasItsPicturesAndEveryPlaceIsVisited) {
    std::set<int> backgrounds, decorations;
    // Levels 40 to 49 are skipped: after 39 the loop goes on with 50 and ends with 54.
    for (int level = 1; level <= 54; level = level == 39 ? 50 : level + 1) {
        showLevel(level);
        runFor(30);
        backgrounds.insert(GameBgLayer::getBgId());
        decorations.insert(the<GameBgDecorate>().type);
    }
    EXPECT_EQ(backgrounds.size(), 12u);
    EXPECT_EQ(decorations.size(), 8u);
}

TEST_F(Scenery, TwoPiecesKeepTakingTurnsAndCoverTheScreen) {
    const GameBgLayer& background = showLevel(CityLevel);
    runFor(10);
    // Ten seconds at 150 a second make 1500, and one piece of 1280 has wrapped round by then, so
    // the lowest tile stands at -220.
    EXPECT_NEAR(background.tiles[0]->getY(), 1280 - 1500, 0.1f);
    for (int tile = 0; tile < 4; ++tile) {
        EXPECT_EQ(background.tiles[tile]->getFrame(), findPicture(numbered("bg/game_bg_6_%d.jpg", 2 - tile % 2)));
        EXPECT_NEAR(background.tiles[tile]->getY(), background.tiles[0]->getY() + 1280 * tile, 0.001f);
    }
}

TEST_F(Scenery, TheWarningDoublesTheSpeedInTwoAndAHalfSeconds) {
    const GameBgLayer& background = showLevel(OrbitLevel);
    post(event::WarningStart);
    runFor(1);
    // The speed climbs by 60 a second from 150: 210 after one second, and 300 after two and a
    // half, where it stays.
    EXPECT_EQ(background.speed, 210);
    runFor(5);
    EXPECT_EQ(background.speed, 300);
}

TEST_F(Scenery, FrondsTakeTurnsAtTheEdgesAndAreReused) {
    showLevel(JungleLevel);
    std::set<const Node*> made;
    for (int count = 0; count < 12; ++count) {
        runFor(3);
        const GameBgDecorate* newest = findAll<GameBgDecorate>().back();
        EXPECT_EQ(newest->picture->getX(), count % 2 ? 360 : -360);
        EXPECT_EQ(newest->picture->isFlippedX(), count % 2 == 1);
        made.insert(newest);
    }
    EXPECT_LE(made.size(), 5u);
}

TEST_F(Scenery, NoDecorationPopsUpOnTheTallestScreen) {
    FightScene::addRes();
    const auto decorate = create<GameBgDecorate>();
    const float start = DesignHeight + decorate->getDecorateSize().height / 2;
    // Indexed by type less one, so it needs an entry for each type from Cranes to Asteroids.
    const int variants[] = {2, 2, 3, 1, 2, 2, 5, 10};
    for (int type = Cranes; type <= Asteroids; ++type)
        for (int variant = 1; variant <= variants[type - 1]; ++variant) {
            decorate->setDecorate(type, variant);
            const SpriteFrame& frame = *decorate->picture->getFrame();
            // Distance from the middle of the picture down to the lower edge of its box, after
            // scaling. Empty margin under the box does not count, as nobody could see it pop up.
            const float below = (frame.size.height / 2 - frame.box.y) * decorate->picture->getScaleY();
            EXPECT_GE(start - below, 1600) << type << "_" << variant;
        }
}

TEST_F(Scenery, TheMoonComesAtOnceAndDriftsSlowly) {
    showLevel(OrbitLevel);
    const GameBgDecorate& moon = the<GameBgDecorate>();
    const Vec2 start = moon.getPosition();
    runFor(2);
    EXPECT_THAT(moon.getPosition(), isNear(Vec2{360, start.y - 200}, 0.1f));
}

TEST_F(Scenery, AShakeLayerJittersNineteenTimesAndComesToRest) {
    showLevel(OrbitLevel);
    const Node* layer = scene()->add<ShakeLayer>();
    ASSERT_TRUE(runUntil([&] { return layer->getX() != 0; }, 5.2f));
    int ticksAway = 0;
    for (; layer->getPosition() != Vec2{} && ticksAway < 100; tick(), ++ticksAway)
        EXPECT_NEAR(std::abs(layer->getY()), 12, 2);
    // Nineteen jitters of two ticks make 38 ticks away from rest. The limit of 100 in the loop
    // ends the test if the layer never comes back.
    EXPECT_NEAR(ticksAway, 19 * 2, 1);
}

} // namespace
} // namespace support
