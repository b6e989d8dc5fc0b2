/*
 * Tries the readers of tables, weapons and texts on small files that each test writes before it
 * first asks for them. It covers the CSV rules, errors that name file and row, boss columns found
 * by their header, weapon entries that are dropped, and the choice of a text by language.
 */
#include "game/foundation/BossInfoManager.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/Texts.h"
#include "support/Fixtures.h"

namespace support {
namespace {

using namespace belmivo;
using testing::HasSubstr;
using Tables = EngineFixture;

TEST_F(Tables, ParseQuotesEmptyCellsAndLineEnds) {
    // Only a carriage return with a line feed ends a row; a line feed alone belongs to its cell,
    // and a carriage return alone is an error. A doubled quote in a quoted cell stands for one,
    // and a quote inside an unquoted cell is plain text. Rows read before an error are kept.
    const struct {
        const char* text;
        std::vector<std::vector<std::string>> rows;
        const char* error = nullptr;
    } cases[] = {
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,,\r\n,b,", {{"a", "", ""}, {"", "b", ""}}},
        {"\"x,\"\"y\"\"\",q\"r", {{"x,\"y\"", "q\"r"}}},
        {"a\nb\r\n", {{"a\nb"}}},
        {"", {}},
        {"a\r\n\r\nb\r\n", {{"a"}}, "有空行"},
        {"a\r\nb\rc", {{"a"}}, "行分隔用了回车"},
        {"\"a\"b\r\n", {}, "转义字符"},
        {"\"a", {}, "引号字段未闭合"},
    };
    for (const auto& [text, rows, error] : cases) {
        SCOPED_TRACE(text);
        assets.write("t.csv", text);
        const CSVParser::Csv table("t.csv");
        std::vector<std::vector<std::string>> read;
        for (const auto& row : table.rows)
            read.push_back(row.values);
        EXPECT_EQ(read, rows);
        // The empty text fits any string, so for a good table it is the count of problems below
        // that decides.
        EXPECT_THAT(table.error, HasSubstr(error ? error : ""));
        EXPECT_EQ(takeProblems("t.csv"), error ? 1 : 0);
    }
}

TEST_F(Tables, NameTheirFileWhenTheyDoNotFitTheirReader) {
    assets.write("t.csv", "id\r\n7\r\n");
    assets.write("cut.csv", "id\r\n\"7");
    // Row 0 is the header and row 1 holds the 7, so 2 is the first index past the end.
    EXPECT_THAT([] { loadTable("t.csv")[2]; }, throwsDataError("t.csv, row 2: can't return this row"));
    EXPECT_THAT([] { loadTable("t.csv")[1][1]; }, throwsDataError("t.csv, row 1: can't return this value"));
    EXPECT_THAT([] { loadTable("absent.csv"); }, throwsDataError("absent.csv"));
    EXPECT_THAT([] { loadTable("cut.csv"); }, throwsDataError("cut.csv"));
    // The open quote is logged as well as thrown, and a logged error left behind would fail the
    // test.
    takeProblems("cut.csv");

    const CSVParser::Csv copy = loadTable("t.csv");
    // Each row points to the header of its table. After a copy it must point into the copy, or it
    // would dangle once the original is gone.
    EXPECT_EQ(copy[1].header, &copy.header);
}

TEST_F(Tables, BossColumnsAreFoundByName) {
    // The columns stand in an unusual order, and the second row ends before reward_2, which must
    // then read as 0, like the hit points of an unknown boss.
    assets.write("data/boss.csv", "note,hp,id,reward_2\r\nx,500,3001,7\r\ny,900,3002\r\n");
    const auto& info = BossInfoManager::getInstance();
    EXPECT_EQ(info.getBossHp(3002), 900);
    EXPECT_EQ(info.getBossReward_2(3001), 7);
    EXPECT_EQ(info.getBossReward_2(3002), 0);
    EXPECT_EQ(info.getBossHp(3003), 0);
}

TEST_F(Tables, WeaponEntriesThatLackWhatTheyNeedAreSkipped) {
    assets.write("json/bullet.json", R"({
        "good": {"id": 70000, "bullet_icon": "a.png", "rect": [1, 2, 3, 4], "bullets": [{"rotate": -90, "speed": 3}, 5]},
        "good": {"id": 2, "bullet_icon": "b.png"},
        "noIcon": {"id": 3}, "shortRect": {"bullet_icon": "", "rect": [1]}, "fraction": {"bullet_icon": "", "hp": 1.5},
        "note": 4})");
    assets.write("json/boss.json", R"({"3001": {"timeline": [1, 2.5],
        "emitters": [{"id": "good", "pos": {"x": 5, "y": 6}, "per": 2}], "emitters1": [{"id": "good", "per": 2}]}})");

    ASSERT_EQ(playerData().bulletMap.size(), 1u);
    EXPECT_EQ(takeProblems("json/bullet.json: skipped"), 3);
    const bullet_& weapon = playerData().bulletMap.at("good");
    // The id is cut to 16 bits, 70000 - 65536 = 4464, which also shows that the first "good" won
    // over the second, whose id is 2.
    EXPECT_EQ(weapon.id, 4464);
    EXPECT_EQ(weapon.rect, Rect(1, 2, 3, 4));
    // The 5 in the list is no bullet description and is left out.
    EXPECT_EQ(weapon.bullets.size(), 1u);
    const boss_& boss = playerData().bossMap.at("3001");
    EXPECT_EQ(boss.emitters.at(0).per, 2);
    // The same per of 2 counts in emitters but not in emitters1, where it stays 1.
    EXPECT_EQ(boss.emitters1.at(0).per, 1);
}

TEST_F(Tables, TextsComeFromThePlayersLanguageOrTheBaseFile) {
    // Each file holds its own path as the text, so the answer tells which file was read.
    for (const char* file : {"json/text.xml", "json/text_fr.xml"})
        assets.write(file, fmt::format("<plist><dict><key>k[2]</key><string>{}</string></dict></plist>", file));
    g_GameInfo.language = French;
    EXPECT_EQ(localized(TextDictionary, "k[%d]", 2), "json/text_fr.xml");
    // No file belongs to this number, so the base text is used.
    g_GameInfo.language = 9;
    EXPECT_EQ(localized(TextDictionary, "k[2]"), "json/text.xml");

    // Both lookups give an empty text, but the missing key is logged once.
    EXPECT_EQ(localized(TextDictionary, "absent") + localized(TextDictionary, "absent"), "");
    EXPECT_EQ(takeProblems("absent"), 1);
    // Only the first %d takes the number and %% becomes one sign; other placeholders stay as plain
    // text, so a stray one in a translation cannot read an argument that was never passed.
    EXPECT_EQ(numbered("%s %d%% %d %n", 5), "%s 5% %d %n");
}

} // namespace
} // namespace support
