/*
 * Plays scripts written by the tests themselves through the real loading and battle code. The
 * fixture builds a private asset folder before the game starts; play writes the script of level 2
 * there, launches the game and starts that level. Unlike EnemyFixture, it leaves the layer's
 * update running, since that is what brings in the rows. The tests then check when rows arrive,
 * what they count for, and how a faulty one is reported.
 */
#include "EnemyFixture.h"

namespace support {
namespace {

namespace fs = std::filesystem;

/// Has the baked assets, with a data folder of its own to which scripts can be added.
class LevelScriptTest : public UnlaunchedGameFixture {
protected:
    LevelScriptTest() {
        for (const auto& item : fs::directory_iterator(settings.assetFolder)) {
            const fs::path& entry = item.path();
            // Links would send the tests' writes into the shared assets, so the data folder is
            // copied and only the rest is linked.
            if (entry.filename() == "data")
                fs::copy(entry, assets.path() / "data");
            else
                fs::create_symlink(entry, assets.path() / entry.filename());
        }
        settings.assetFolder = assets.path();
    }
    // Quits here because the temporary folder, a member, is destroyed right after this body, and
    // the game reads from it.
    ~LevelScriptTest() override { quit(); }

    void writeScript(const std::string& file, const std::vector<std::string>& rows) {
        std::string text = "time,enemy,appear,formation,count,speed,form,delay,drop,bullet\r\n";
        for (const std::string& row : rows)
            text += row + "\r\n";
        assets.write(file, text);
    }
    EnemyLayer& play(const std::vector<std::string>& rows) {
        writeScript("data/levelData2.csv", rows);
        launchSkippingLoading(tutoredSave());
        return startHarmlessBattle(*this);
    }

    const TemporaryFolder assets;
};

TEST_F(LevelScriptTest, RowsComeAtTheirTimesOneInATickAndThenTheEnd) {
    // All three are due by the first second, yet come one per tick in file order: the last row's
    // time of 0 does not let it overtake.
    EnemyLayer& layer = play({"1,1002,1,-1,1,0,0,0,0|0,0", "1,1003,2,-1,1,0,0,0,0|0,0", "0,1004,3,-1,1,0,0,0,0|0,0"});
    int ends = 0;
    scene()->observe(event::EnemyOver, [&] { ++ends; });
    runFor(0.9f);
    EXPECT_THAT(layer.liveEnemies, testing::IsEmpty());
    ASSERT_TRUE(runUntil([&] { return !layer.liveEnemies.empty(); }, 0.15f));
    for (const int id : {1002, 1003, 1004}) {
        EXPECT_EQ(layer.liveEnemies.back()->enemyId, id);
        EXPECT_EQ(ends, 0);
        tick();
    }
    runFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(g_GameInfo.enemiesProduced, 3);
}

TEST_F(LevelScriptTest, TheBossWaitsForAnEmptyField) {
    EnemyLayer& layer = play({"0,1009,5,15,1,3,0,0,0|0,0", "0,3001,0,-1,1,0,0,0,0,0"});
    // The boss is due at once, but the first plane still holds the field. Only that plane is
    // counted as produced, not the boss.
    runFor(3);
    EXPECT_TRUE(the<FightLayer>().bossPending);
    EXPECT_EQ(the<FightLayer>().boss, nullptr);
    layer.clearEnemys();
    runFor(0.5f);
    EXPECT_NE(the<FightLayer>().boss, nullptr);
    EXPECT_EQ(g_GameInfo.enemiesProduced, 1);
}

TEST_F(LevelScriptTest, AnAliasChoosesAModelAndTakesItsStats) {
    // The appended rows name models 2005 and 2099. The second brings no plane, yet its row still
    // counts as produced.
    assets.write("data/enemy.csv", *assets.read("data/enemy.csv") +
                                       "5001,,,1,1,1,,0,0,0,1,0,2005,0\r\n5002,,,1,1,1,,0,0,0,1,0,2099,0\r\n");
    EnemyLayer& layer = play({"0,5001,0,-1,1,0,0,0,12|3,0", "0,5002,0,-1,1,0,0,0,0|0,0"});
    runFor(0.5f);
    ASSERT_EQ(layer.liveEnemies.size(), 1u);
    const Enemy& midBoss = *layer.liveEnemies[0];
    EXPECT_EQ(midBoss.maxHp, readEnemyStats(2005).hp * g_GameInfo.enemyStrength);
    EXPECT_EQ(midBoss.getDropId2(), 1);
    EXPECT_EQ(midBoss.getDropNum2(), 0);
    EXPECT_EQ(g_GameInfo.enemiesProduced, 2);
}

TEST_F(LevelScriptTest, AScriptThatCannotBePlayedNamesItsFileAndRow) {
    play({});
    EXPECT_THAT([] { readLevelScript("data/none.csv"); }, throwsDataError("data/none.csv"));
    int number = 0;
    // In turn: too few columns, an id of 1999, a line with speed 0, a formation with no speed, and
    // a drop without its bar. The good row before each one shows that the number in the message is
    // really counted.
    for (const char* row : {"1,1002,5,0,3,4", "1,1999,5,0,3,4,0,0,0|0,0", "1,1002,5,0,3,0,0,0,0|0,0",
                            "1,1002,5,15,1,,0,0,0|0,0", "1,2001,5,-1,1,0,0,0,1,0"}) {
        const std::string file = numbered("data/bad%d.csv", ++number);
        writeScript(file, {"0,1002,5,0,3,4,0,0,0|0,0", row});
        EXPECT_THAT([&] { readLevelScript(file); }, throwsDataError(file + ", row 2")) << row;
    }
}

TEST_F(LevelScriptTest, EveryShippedScriptCanBeRead) {
    launchSkippingLoading();
    for (const auto& file : fs::directory_iterator(assets.path() / "data")) {
        const std::string name = file.path().filename();
        if (name.starts_with("levelData") || name.starts_with("bossLv_")) {
            EXPECT_THAT(readLevelScript("data/" + name), testing::Not(testing::IsEmpty())) << name;
        }
    }
}

TEST_F(LevelScriptTest, TheLayerEndsWithItsBattle) {
    // A Weak pointer does not keep the layer alive, so it turns null only if no plane, shooter or
    // bullet still holds on to the layer.
    const Weak<EnemyLayer> layer = &play({"0,2003,5,-1,1,0,0,0,0|0,0", "0,1003,5,0,5,2,2,0,0|0,5"});
    runFor(4);
    director().replaceScene(create<Scene>());
    tick(2);
    EXPECT_EQ(EnemyLayer::current(), nullptr);
    EXPECT_EQ(layer.get(), nullptr);
}

} // namespace
} // namespace support
