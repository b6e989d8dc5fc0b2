/*
 * Checks the home screen's two ways onward, the start button to the boss parade and the boss
 * button to the boss list, from a record with a given number of won levels.
 */
#include "LevelFlowFixture.h"
#include "game/levelflow/BossRushLayer.h"
#include "game/levelflow/HomeLayer.h"
#include "game/levelflow/HomeScene.h"

namespace support {
namespace {

class Home : public LevelFlowFixture {
protected:
    void openHome(int levelsWon) {
        launchWith([=](UserData& record) { record.completeLevel[0] = levelsWon; });
        showScene<HomeScene>();
    }
};

TEST_F(Home, StartButtonOpensTheParadeUnlessTheFingerSlidesOff) {
    openHome(0);
    // Left in the other mode on purpose, so that the check at the end proves that the start button
    // sets the campaign.
    g_GameInfo.mode = BossChallengeMode;
    EXPECT_EQ(sounds.music, "sound/home_bg.mp3");

    drag({360, 200}, {360, 600});
    EXPECT_FALSE(findNode<BossRushLayer>());
    tap({360, 200});
    EXPECT_TRUE(findNode<BossRushLayer>());
    EXPECT_EQ(g_GameInfo.mode, CampaignMode);
}

TEST_F(Home, BossChallengeOpensAfterThreeLevelsAndScrollsToItsOwnLimit) {
    openHome(2);
    EXPECT_FALSE(findTagged(HomeLayer::BossButtonTag)->isVisible());

    openHome(3);
    tap(findTagged(HomeLayer::BossButtonTag));
    runFor(1);
    const auto& scene = the<ChooseLevelScene>();
    EXPECT_FALSE(scene.mapLayer);
    EXPECT_FALSE(menu().child(ChooseLevelMenuLayer::HardButtonTag)->isVisible());
    // Five drags of 800 units would move the list by 4000, well past its end at -3200.
    for (int i = 0; i < 5; ++i)
        drag({360, 1000}, {360, 200});
    EXPECT_EQ(scene.getChildren().front()->getY(), -3200);
}

} // namespace
} // namespace support
