/*
 * Launches the game and checks the way to the home screen, the fit to the screen, the daily spin
 * and the music's return from the background. Two further tests launch an empty application to try
 * the guard on repeated sounds and the object pool by themselves.
 */
#include "engine/ui/LoadingBar.h"
#include "game/Belmivo.h"
#include "game/foundation/GameObjectPool.h"
#include "game/foundation/LoadingScene.h"
#include "game/foundation/foundation.h"
#include "game/levelflow/HomeLayer.h"
#include "support/Fixtures.h"

namespace support {
namespace {

using namespace belmivo;

class Launch : public HostFixture {
protected:
    void launchGame() { launch(createApplication()); }
};

TEST_F(Launch, LeadsFromTheSplashThroughLoadingToTheHomeScreen) {
    launchGame();
    // The checks on both sides pin the moments down: loading appears between 1.6 and 1.75 seconds,
    // and the home screen between 6.75 and 6.85.
    runFor(1.6f);
    EXPECT_EQ(findNode<LoadingLayer>(), nullptr);
    runFor(0.15f);
    EXPECT_EQ(sounds.music, "sound/loading.mp3");
    EXPECT_EQ(the<LoadingBar>().getPercent(), 61);
    runFor(5);
    EXPECT_EQ(findNode<HomeLayer>(), nullptr);
    awaitNode<HomeLayer>(0.1f);
    EXPECT_EQ(sounds.preloaded.size(), 51u);
    EXPECT_EQ(sounds.music, "sound/home_bg.mp3");
}

TEST_F(Launch, FitsTheDesignToTheScreenAndAsksForTheLanguage) {
    // The first screen is fitted by height, 1080 * 1280 / 1800 = 768 wide; the second is narrower,
    // so its width becomes 720 and its height 800 * 2 = 1600.
    for (const auto& [screen, visible] :
         {std::pair<Size, Size>{{1080, 1800}, {768, 1280}}, {{360, 800}, {720, 1600}}}) {
        settings.size = screen;
        launchGame();
        EXPECT_EQ(visibleSize(), visible);
    }
    settings.language.reset();
    launchGame();
    EXPECT_EQ(g_GameInfo.language, Slovak);
}

TEST_F(Launch, OffersAFreeSpinOnceADay) {
    UserData data = newUserData(getClock());
    data.freeLotteryMonth = 5;
    data.freeLotteryDay = 15;
    saves.write("userData.dat", toBytes(data));
    // The same day number in another month must count as a new day, so month and day both matter.
    for (const auto& [today, free] : {std::pair<Date, bool>{{5, 15}, false}, {{5, 16}, true}, {{6, 15}, true}}) {
        setClock(noonOf(today));
        launchGame();
        EXPECT_EQ(userData().isFreeLottery, free);
    }
}

TEST_F(Launch, TheForegroundResumesOnlyMusicThatIsSwitchedOn) {
    launchGame();
    runFor(2);
    for (const bool on : {true, false}) {
        userData().soundOn = on;
        enterBackground();
        EXPECT_FALSE(sounds.isMusicPlaying());
        enterForeground();
        EXPECT_EQ(sounds.isMusicPlaying(), on);
    }
}

TEST_F(Launch, ASmallEnemysDeathSoundsAtMostOnceInItsGuardTime) {
    launchEmpty();
    const char* death = "sound/little_enemy_die.mp3";
    playEffect(death);
    runFor(0.6f);
    // The dropped call must not start the guard time anew, or the one a tenth of a second later
    // would be dropped too.
    EXPECT_EQ(gameSound().playEffect(death), GameSound::DroppedEffect);
    runFor(0.1f);
    playEffect(death);
    EXPECT_EQ(sounds.count(death), 2);
}

TEST_F(Launch, APoolStocksEachObjectOnceAndFreesThoseInUse) {
    launchEmpty();
    Weak<Node> inUse;
    {
        GameObjectPool<Node> pool;
        Node* first = pool.get();
        Node* second = pool.get();
        // The second object is returned twice but must be stocked once, or two later calls would
        // both receive it. The last one returned comes out first.
        for (Node* object : {first, second, second})
            pool.recycle(object);
        EXPECT_EQ(pool.get(), second);
        EXPECT_EQ(pool.get(), first);
        // This object is still out when the pool goes, and has to go with it.
        inUse = first;
    }
    tick();
    EXPECT_EQ(inUse.get(), nullptr);
}

} // namespace
} // namespace support
