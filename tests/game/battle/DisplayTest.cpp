/*
 * Checks what the battle's display shows: energy cells, rampage bar, skill button and labels. The
 * tests mostly post the events that the battle itself would send, let time pass and read the
 * widgets. User data is set before the battle starts, because the display takes its first state
 * from it.
 */
#include "game/battle/OfferDialogs.h"
#include "game/bosses/Boss.h"
#include "game/enemies/Enemy.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

class Display : public BattleFixture {
protected:
    long litCells() { return std::ranges::count_if(hud().energyCells, &Node::isVisible); }
};

TEST_F(Display, TheCellsStartFromTheFightersStarsAndFollowItsEnergy) {
    userDataManager().addEqument(1001);
    userData().curArmouredId = 1001;
    // Each round starts a new battle, so the count comes from the stars alone: 0, 2 and 3 stars
    // light 1, 6 and 9 cells.
    for (const auto& [star, cells] : {std::pair{0, 1}, {2, 6}, {3, 9}}) {
        userData().owned[0].ownedStars[0] = star;
        startBattle();
        EXPECT_EQ(litCells(), cells);
    }
    post(event::UpdateEnergy, 4);
    EXPECT_EQ(litCells(), 4);
    post(event::HideEnergy);
    EXPECT_EQ(litCells(), 0);
    post(event::HeroRelife);
    EXPECT_EQ(litCells(), 1);
}

TEST_F(Display, TheRampageBarEmptiesInThreeSecondsButNotDuringTheBossesShows) {
    startQuietBattle();
    post(event::UpdateEnergy, 10);
    runFor(1.5f);
    EXPECT_NEAR(hud().rampageBar->getPercent(), 50, 0.1f);

    post(event::BossStartChange);
    // The item arrives while the bar is held. It shows no effect until the show ends; then the bar
    // is full again and loses 0.3 of its 3 seconds, which leaves 90 percent.
    post(event::GetRampageItem);
    runFor(2);
    EXPECT_NEAR(hud().rampageBar->getPercent(), 50, 0.1f);
    post(event::BossEndChange);
    runFor(0.3f);
    EXPECT_NEAR(hud().rampageBar->getPercent(), 90, 0.1f);
    runFor(3);
    EXPECT_EQ(hud().rampageBar->getPercent(), 0);
}

TEST_F(Display, TheSkillButtonShowsWhileAChargeIsHeldOrAffordable) {
    const struct {
        int charges, diamonds;
        // A charge costs 150 diamonds. With one charge and 149 diamonds the button goes for good
        // after use; with 150 it returns, as another charge can be bought.
        bool atStart, afterUse;
    } cases[] = {{0, 149, false, false}, {1, 149, true, false}, {1, 150, true, true}, {2, 0, true, true}};
    for (const auto& [charges, diamonds, atStart, afterUse] : cases) {
        SCOPED_TRACE(fmt::format("{} charges, {} diamonds", charges, diamonds));
        userData().skillNum = charges;
        userData().diamonds = diamonds;
        startQuietBattle();
        EXPECT_EQ(hud().skillButton->isVisible(), atStart);
        // The tap goes to fixed coordinates because the button may be hidden; in the first case it
        // must change nothing, and the charges stay at 0.
        tap({91, 90});
        // After use the button stays away for about a second: hidden at 0.9 s, decided at 1.1 s.
        runFor(0.9f);
        EXPECT_FALSE(hud().skillButton->isVisible());
        runFor(0.2f);
        EXPECT_EQ(hud().skillButton->isVisible(), afterUse);
        EXPECT_EQ(userData().skillNum, std::max(charges - 1, 0));
    }
}

TEST_F(Display, TheSkillClearsTheScreenWhenTheBatteryIsUpAndLeavesNothingBehind) {
    userData().skillNum = 2;
    startQuietBattle();
    // Counted before the first use, so that whatever the skill adds to the display shows up in the
    // difference.
    const std::size_t children = hud().getChildren().size();
    Enemy* enemy = enemies().addEnemy(1009);
    enemy->setPosition({100, 900});
    tap(hud().skillButton);
    runFor(0.15f);
    EXPECT_FALSE(enemy->isDead);
    runFor(0.15f);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(hud().scoreLabel->getText(), std::to_string(g_GameInfo.score));

    runFor(1);
    tap(hud().skillButton);
    runFor(3);
    EXPECT_EQ(hud().skillCountLabel->getText(), "x0");
    // The second use finds the battery of the first; a new one each time would make it children +
    // 2.
    EXPECT_EQ(hud().getChildren().size(), children + 1) << "only the battery stays";
}

} // namespace
} // namespace support
