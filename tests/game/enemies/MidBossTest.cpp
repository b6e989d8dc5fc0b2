/*
 * Sends single mid-bosses, models 2001 to 2014, into the test layer and checks how they travel,
 * what each phase fires, how they die and what they drop. The travel and volley tests run through
 * tables and remove each enemy before the next row, so that a row meets one mid-boss alone.
 * Volleys are fired by calling the shooter's phase directly, while the other tests let the
 * mid-boss act by itself as time runs. Global game settings such as strength, level and guide step
 * are set before the enemy is sent.
 */
#include "EnemyFixture.h"

#include "engine/ui/LoadingBar.h"
#include "game/enemies/EnemyBulletShooter.h"

namespace support {
namespace {

using MidBossTest = EnemyFixture;

/// L left, 1 one-third, M middle, 2 two-third, R right; 0 between them.
char stopAt(const Enemy& midBoss) {
    // The outer stops depend on the size: a mid-boss 200 wide has L at 100 and R at 620.
    const float half = midBoss.getEnemyContentSize().width / 2;
    // The first pair fixes the element type as char and float, and the whole numbers in the others
    // convert to it.
    for (const auto& [name, x] : {std::pair{'L', half}, {'1', 240}, {'M', 360}, {'2', 480}, {'R', 720 - half}})
        if (std::abs(midBoss.getX() - x) < 0.01f)
            return name;
    return 0;
}

// Writes down the stops as a string of letters and compares it with the entry and two rounds,
// which shows that the round repeats. For model 2004 that string is ML1M2RML1M2RM.
TEST_F(MidBossTest, EachKindKeepsToItsCycle) {
    struct Case {
        int model;
        // Each cycle ends on the stop of its entry, so that the rounds join without a gap.
        std::string entry, cycle;
    };
    const Case cases[] = {
        {2001, "M", "LMRM"},     {2002, "M", "1L1M2R2M"}, {2003, "M", "1L1M2R2M"}, {2004, "M", "L1M2RM"},
        {2005, "M", "LMRM"},     {2006, "M", "1L1M2R2M"}, {2007, "M", "1L1M2R2M"}, {2008, "M", "LMRM"},
        {2009, "M", "1L1M2R2M"}, {2010, "M", "RMLM"},     {2011, "M", "1L1M2R2M"}, {2012, "M", "1L1M2R2M"},
        {2013, "M", "1LM2RM"},   {2014, "M", "1LM2RM"},
    };
    for (const auto& [model, entry, cycle] : cases) {
        SCOPED_TRACE(model);
        Enemy* midBoss = sendMidBoss(model);
        const std::string expected = entry + cycle + cycle;
        std::string visited;
        Vec2 step;
        // A stop is a named place where its pace changes; it may cross others on the way.
        for (int ticks = 0; ticks < 60 * 60 && visited.size() < expected.size(); ++ticks) {
            // Place and stop are taken before the tick, so that the last step is the one that
            // arrived here and the new step is the one that leaves.
            const Vec2 before = midBoss->getPosition();
            const char stop = stopAt(*midBoss);
            tick();
            // Stores the step just made and hands back the one before it, so both are at hand for
            // the comparison.
            const Vec2 lastStep = std::exchange(step, midBoss->getPosition() - before);
            // Halting or turning makes the two steps differ, while crossing at an even pace leaves
            // them equal. A halt changes the pace twice, on arriving and on setting off, and the
            // check of the last letter keeps it from being written twice.
            if (stop && step.distance(lastStep) > 0.05f && !visited.ends_with(stop))
                visited += stop;
        }
        // The loop gives up after 3600 ticks, so a mid-boss that halts for good fails here with
        // the stops it did make.
        EXPECT_EQ(visited, expected);
        layer().removeEnemy(midBoss);
    }
}

TEST_F(MidBossTest, EachPhaseFiresItsVolleys) {
    // Short names for the phases keep each case on one line.
    constexpr auto Start = &EnemyBulletShooter::shootStartBullet, Side = &EnemyBulletShooter::shootSideBullet,
                   Middle = &EnemyBulletShooter::shootMiddleBullet, Third = &EnemyBulletShooter::shootOneThirdPosBullet,
                   Move = &EnemyBulletShooter::shootMoveBullet;
    struct Case {
        int model;
        // A pointer to a member, so that a row can also name a method of one model, as the last
        // row does.
        void (EnemyBulletShooter::*phase)();
        // Given to setShootIndex; a phase with several volleys has a row for each, such as the
        // Third of 2002 with 9 bullets in form 1 and 2 in form 2.
        int form;
        float seconds; ///< past the phase's end, unless it has none or moving fire of the same picture follows
        // Only bullets with this picture are counted, so a phase that fires two kinds has two
        // rows: the Middle of 2003 gives 24 of 1086 and 16 of 1109.
        int picture, count;
        float speed;                   ///< 0 for the special flights
        std::vector<float> directions; ///< of the first bullets
    };
    // Directions in degrees, shared by several rows. In star, six bullets 60 apart fill the
    // circle, and the seventh, at 15, shows that the next ring is turned.
    const std::vector<float> fan{-120, -110, -100, -90, -80, -70, -60}, wedge{-100, -90, -90, -90, -80},
        ranks{-110, -110, -110, -70, -70, -70}, orbs{-120, -110, -100, -80, -70, -60}, three{-105, -90, -75},
        wide{-120, -90, -60}, star{0, 60, 120, 180, 240, 300, 15},
        arcs{-110, -100, -90, -80, -70, -150, -140, -130, -120, -110, -70, -60, -50, -40, -30};
    // clang-format off
    const Case cases[] = {
        {2001, Start, 0, 4, 1025, 6, 5, {-100, -90, -80}},
        {2001, Side, 0, 4, 1113, 4, 15, {-90, -90}},
        {2001, Middle, 0, 4, 1025, 20, 5.077f, {-100, -80, -100, -80}},
        {2002, Start, 0, 4, 1056, 2, 20, {-90}},
        {2002, Side, 0, 4, 1019, 2, 5, {Aimed}},
        {2002, Middle, 0, 4, 1021, 40, 10, {-105, -75, -105, -75}},
        {2002, Third, 1, 4, 1021, 9, 10, wide},
        {2002, Third, 2, 4, 1056, 2, 20, {-90}},
        {2003, Start, 0, 4, 1091, 9, 5, wide},
        {2003, Side, 0, 4, 1060, 4, 10, {Aimed}},
        {2003, Middle, 0, 2.1f, 1086, 24, 0, {}},
        {2003, Middle, 0, 2.1f, 1109, 16, 0, {}},
        {2003, Third, 0, 4, 1109, 4, 10, {-90, -90, -90, -90}},
        {2004, Start, 0, 4, 1064, 4, 15, {-75, -105}},
        {2004, Middle, 0, 4, 1064, 6, 15, {-60, -120, -70, -110, -80, -100}},
        {2004, Third, 0, 4, 1061, 4, 5, {-95, -85, -95, -85}},
        {2004, Move, 0, 1, 1086, 3, 5, {-90}},
        {2005, Start, 2, 1.25f, 1107, 16, 0, {}},
        {2005, Side, 0, 4, 1101, 4, 10, {Aimed, Aimed, Aimed, Aimed}},
        {2005, Middle, 0, 4, 1107, 0, 0, {}},
        {2005, Middle, 1, 4, 1107, 12, 0, {}},
        {2005, Middle, 2, 4, 1107, 16, 0, {}},
        {2005, Move, 0, 1.1f, 1107, 10, 10, {-90, -90}},
        {2006, Side, 0, 4, 1049, 4, 5, {Aimed}},
        {2006, Middle, 1, 4, 1079, 3, 0, {}},
        {2006, Middle, 2, 4, 1008, 15, 15, wedge},
        {2006, Third, 0, 4, 1049, 6, 5, ranks},
        {2007, Side, 0, 4, 1006, 1, 15, {Aimed}},
        {2007, Middle, 1, 4, 1012, 6, 5, three},
        {2007, Middle, 2, 4, 1086, 7, 5, fan},
        {2007, Third, 1, 4, 1069, 2, 15, {-90}},
        {2007, Third, 2, 4, 1086, 1, 0, {}},
        {2008, Side, 0, 4, 1008, 3, 15, {-90, -90, -90}},
        {2008, Middle, 1, 4, 1062, 9, 10, wide},
        {2008, Middle, 2, 4, 1020, 25, 10, {-90, -90, -90, -90, -90}},
        {2008, Move, 0, 1, 1008, 6, 10, {-90, -90}},
        {2009, Start, 0, 4, 1097, 9, 0, {}},
        {2009, Side, 0, 4, 1099, 2, 10, {Aimed, Aimed}},
        {2009, Middle, 0, 4, 1097, 60, 5, star},
        {2009, Third, 0, 4, 1100, 9, 0, {}},
        {2010, Side, 0, 1.4f, 1008, 8, 10, {Aimed, Aimed}},
        {2010, Middle, 0, 4, 1014, 18, 5, {-100, -100, -90, -90, -80, -80}},
        {2010, Move, 1, 1, 1047, 3, 10, {-90}},
        {2010, Move, 2, 1.1f, 1008, 6, 10, {-90, -90, -90}},
        {2011, Start, 0, 4, 1039, 21, 10, fan},
        {2011, Middle, 1, 1.25f, 1039, 21, 10, fan},
        {2011, Middle, 2, 4, 1039, 15, 5, arcs},
        {2011, Third, 0, 4, 1117, 10, 0, {}},
        {2011, Move, 0, 1.1f, 1003, 5, 7, {Aimed}},
        {2011, Move, 0, 1.1f, 1039, 12, 5, {-150, -140, -130, -50, -40, -30}},
        {2012, Start, 0, 4, 1028, 3, 10, three},
        {2012, Side, 0, 4, 1115, 2, 15, {Aimed, Aimed}},
        {2012, Middle, 0, 4, 1024, 21, 15, {-105, -90, -75, -105, -90, -75, -120, -105, -90, -75, -60}},
        {2012, Third, 1, 4, 1083, 18, 5, orbs},
        {2012, Third, 2, 4, 1028, 3, 10, three},
        {2013, Start, 0, 4, 1008, 15, 15, wedge},
        {2013, Middle, 1, 4, 1039, 21, 10, fan},
        {2013, Middle, 2, 4, 1039, 15, 5, arcs},
        {2013, Third, 0, 4, 1049, 6, 5, ranks},
        {2014, Start, 0, 4, 1028, 3, 10, three},
        {2014, Middle, 1, 4, 1024, 21, 15, three},
        {2014, Middle, 2, 4, 1097, 60, 5, star},
        {2014, Third, 0, 4, 1083, 18, 5, orbs},
        {2014, &EnemyBulletShooter::shoot2014_TwoThird, 0, 4, 1100, 9, 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the row in each failure, as the checks inside expectFlights would otherwise not
        // tell which case they belong to.
        SCOPED_TRACE(fmt::format("model {}, picture {}, form {}", c.model, c.picture, c.form));
        Enemy* midBoss = sendMidBoss(c.model);
        // Paused and then put at a fixed spot, so that its own travel does not shift the place
        // from which the bullets start.
        midBoss->pause();
        midBoss->setPosition({300, 900});
        EnemyBulletShooter& shooter = *midBoss->bulletShooter;
        // The form has to be set before the phase is called: the Middle of 2005 answers forms 0, 1
        // and 2 with 0, 12 and 16 bullets.
        shooter.setShootIndex(c.form);
        (shooter.*c.phase)();

        const std::vector<Fired> fired = only(c.picture, catchBullets(c.seconds));
        EXPECT_EQ(std::ssize(fired), c.count);
        expectFlights(fired, c.speed, c.directions);
        layer().removeEnemy(midBoss);
    }
}

TEST_F(MidBossTest, KilledAtAnyMomentItNeitherFiresNorMoves) {
    for (int model = 2001; model <= 2014; ++model) {
        // All at once and of different ages, so that one blow lands all over the longest cycle.
        for (int i = 0; i < 100; ++i) {
            // Each one ages 13 ticks before the next is sent, so after a hundred the oldest has
            // lived 1300 ticks, about 21.7 seconds, and the newest 13.
            sendMidBoss(model);
            catchBullets(13.0f / 60);
        }
        // A copy of the list, so that enemies leaving the layer as they die cannot disturb the
        // loop. The enemies themselves must last until their places are read again below.
        const auto doomed = layer().getEnemys();
        std::vector<Vec2> places;
        for (Enemy* midBoss : doomed) {
            // Exactly the hit points that are left, the smallest blow that has to kill.
            midBoss->beHit(midBoss->hp);
            // Read after the blow, so that only movement after death counts.
            places.push_back(midBoss->getPosition());
        }
        EXPECT_THAT(catchBullets(0.5f), testing::IsEmpty()) << model;
        EXPECT_THAT(layer().liveEnemies, testing::IsEmpty()) << model;
        for (std::size_t i = 0; i < doomed.size(); ++i)
            EXPECT_EQ(doomed[i]->getPosition(), places[i]) << model;
        // Takes away what the hundred dropped before the next model is tried.
        takeItems();
    }
}

// Twice the strength means twice the hit points, so half of the table's value is a quarter of the
// total and leaves the bar at 75: with 1000 in the table, 500 of 2000. The bullet's attack stays
// at the table's value.
TEST_F(MidBossTest, StrengthScalesItsHitPointsButNotItsBullets) {
    g_GameInfo.enemyStrength = 2;
    const EnemyStats stats = readEnemyStats(2001);
    Enemy* midBoss = sendMidBoss(2001);
    midBoss->beHit(stats.hp / 2);
    EXPECT_FLOAT_EQ(midBoss->hpBar->getPercent(), 75);
    EXPECT_EQ(catchBullets(2).at(0).damage.attack, stats.attack);
}

TEST_F(MidBossTest, DropsABombExceptOnLevelOneAndTheSecondDifficulty) {
    // Each row holds level, difficulty and the bombs expected; the first names the array type for
    // all of them.
    for (const auto [level, difficulty, bombs] : {std::array{4, 0, 1}, {4, 2, 1}, {4, 1, 0}, {1, 0, 0}}) {
        g_GameInfo.level = level;
        userDataManager().setCurrentHard(difficulty);
        // The upgrades ordered here arrive in every row, so a row without a bomb still proves that
        // the drop took place.
        sendMidBoss(2002, "1|2")->beHit(1e6f);
        runFor(0.5f);
        auto items = takeItems();
        EXPECT_EQ(items[Item::SkillCharge], bombs);
        EXPECT_EQ(items[Item::BulletUpgrade], 2);
    }
}

TEST_F(MidBossTest, TheVanguardStopsABeginnersBattleOnce) {
    int stops = 0;
    scene()->observe(event::GetArmouredGuide, [&] { ++stops; });
    // The guide step must be in place before the vanguard is sent, as it decides whether the
    // battle stops.
    userData().guideStep = GuideFirstBattle;
    Enemy* vanguard = sendMidBoss(2013);
    ASSERT_TRUE(runUntil([&] { return stops > 0; }));
    // A further second shows that the vanguard is held at the middle, at a height of 899.84, and
    // is not just passing.
    runFor(1);
    EXPECT_THAT(vanguard->getPosition(), isNear(Vec2{360, 0.703f * 1280}));

    post(event::GuideStopOver);
    runFor(0.25f);
    // On its release it goes right, whereas its usual round begins on the left.
    EXPECT_GT(vanguard->getX(), 400);
    // Time enough to cross the middle again, where the stop must not be repeated.
    runFor(15);
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace support
