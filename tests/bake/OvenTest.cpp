/*
 * Runs whole bakes over small content folders and checks what they redo, remove and report. The
 * tests write sources, bake, change something and bake again, then compare counts, files or
 * failures. They rely on the bakes of one test sharing a cache and an assets folder.
 */
#include "Baking.h"

namespace bake {
namespace {

TEST_F(Baking, DoesOnlyWhatChangedAndRemovesWhatIsStale) {
    // The line ends are mixed and the last is absent; the asset must have CRLF after every row.
    write("data/a.csv", "id,hp\n1,2\r\n3,4");
    write("layouts/home.json", "{}");
    bake();
    EXPECT_EQ(asset("data/a.csv"), "id,hp\r\n1,2\r\n3,4\r\n");
    EXPECT_EQ(bake().baked, 0);

    // The source is unchanged here, so a lost asset alone must be enough to bring its job back.
    fs::remove(assets / "home.csb");
    EXPECT_EQ(bake().baked, 1);
    write("layouts/home.json", "[]");
    // One source changes and another goes. Only the change counts as baked, yet the asset of the
    // removed source must vanish too.
    fs::remove(content / "data/a.csv");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(asset("home.csb"), "[]");
    EXPECT_FALSE(fs::exists(assets / "data/a.csv"));
}

TEST_F(Baking, SharedArtRedrawsOnlyThePicturesThatUseIt) {
    const auto bakeWithArt = [&](const std::string& shapes) {
        write("art/shared.svg", "<svg>" + shapes + "</svg>");
        bake();
        return filesIn(folder / "cache").size();
    };
    write("pictures/dot.svg", R"(<svg width="8" height="8"><use href="#dot"/></svg>)");
    const size_t cached = bakeWithArt(R"(<circle id="dot" r="3"/>)");
    const std::string first = asset("dot.png");
    // The shared file differs but the dot does not, so an equal count of cache files shows that no
    // new drawing was stored.
    EXPECT_EQ(bakeWithArt(R"(<circle id="other" r="1"/><circle id="dot" r="3"/>)"), cached);
    bakeWithArt(R"(<circle id="dot" r="5"/>)");
    EXPECT_NE(asset("dot.png"), first);
}

TEST_F(Baking, AFaultNamesItsSourceAndSparesTheOthers) {
    write("art/a.svg", R"(<svg><g id="twice"/></svg>)");
    write("texts/ui/a.txt", "ok\n  all: 100% of %d\\nparts\n");
    const std::array<const char*, 3> cases[] = {
        {"sheets/s/bad.svg", "<svg>\n<g></svg>", "bad.svg:2"},
        {"sheets/s/lost.svg", R"(<svg width="1" height="1"><use href="#gone"/></svg>)", "'gone'"},
        {"pictures/loop.svg", R"(<svg width="1" height="1"><g id="a"><use href="#a"/></g></svg>)", "itself"},
        {"art/b.svg", R"(<svg><g id="twice"/></svg>)", "'twice'"},
        {"layouts/bad.json", "{\n,}", "line 2"},
        {"particles/bad.txt", "count 3", "line 1"},
        {"texts/ui/b.txt", "ok\n  all: again\n", "ok: the dictionary already"},
        {"texts/ui/b.txt", "back\n  en: Back\n", "back: 'fr' is missing"},
        {"texts/ui/b.txt", "level\n  all: Level %d\n  sk: Úroveň\n", "level: the placeholders of 'sk'"},
    };
    for (const auto& [source, text, complaint] : cases) {
        write(source, text);
        // This sound source changes along with each faulty one, so its new text among the assets
        // shows that the fault held up only its own job.
        write("shader/fine.fsh", complaint);
        bake();
        // The second bake changes nothing, so a fault must be reported again for as long as its
        // source remains.
        const std::vector<std::string> failures = bake().failures;
        ASSERT_EQ(failures.size(), 1u) << source;
        EXPECT_TRUE(contains(failures[0], source) && contains(failures[0], complaint)) << failures[0];
        EXPECT_EQ(asset("shader/fine.fsh"), complaint);
        // Leaves the next case with a single fault, as the count above requires.
        fs::remove(content / source);
    }
    EXPECT_TRUE(bake().failures.empty());
    // The source has a backslash and an n, which become a real line break, while the lone percent
    // sign and %d pass through as they are.
    EXPECT_TRUE(contains(asset("json/ui_sk.xml"), "<string>100% of %d\nparts</string>"));
    EXPECT_EQ(asset("json/ui.xml"), asset("json/ui_en.xml"));
}

} // namespace
} // namespace bake
