/*
 * Checks saves, property lists, sprite sheets and missing assets against real files. Saves are
 * written, read and kept under other names in one folder, and diskFailsAt makes a chosen step of
 * the writing fail. A malformed asset must raise an error with the file's name, whereas a failed
 * save or a missing picture or sound is only logged, and takeProblems counts those entries.
 */
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Audio.h"
#include "support/Fixtures.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace support {
namespace {

class Files : public EngineFixture {
protected:
    static std::string plist(std::string_view entries) {
        return fmt::format("<plist><dict>{}</dict></plist>", entries);
    }
    // A valid frame has eight numbers: x, y, width and height in the picture, the offset of the
    // trimmed part from the upper left, and the untrimmed width and height.
    static std::string sheet(std::string_view numbers) {
        return plist(fmt::format("<key>texture</key><string>sheet.png</string>"
                                 "<key>frames</key><dict><key>ship.png</key><string>{}</string></dict>",
                                 numbers));
    }
};

TEST_F(Files, ASaveIsReplacedWholeOrNotAtAllWithOneWarning) {
    EXPECT_EQ(readSavedFile("save", 100).status, SavedFile::Absent);
    for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // The good save in each round restores the old content and lets the next failure be logged
        // anew, so every round expects one warning for its two failed writes.
        diskFailsAt = nullptr;
        ASSERT_TRUE(writeSavedFile("save", "the old save"));
        diskFailsAt = [failing](WriteStep step) { return step == failing; };
        EXPECT_FALSE(writeSavedFile("save", "new"));
        EXPECT_FALSE(writeSavedFile("save", "newer"));
        EXPECT_EQ(readSavedFile("save", 100).bytes, "the old save");
        EXPECT_EQ(takeProblems("cannot save"), 1);
        // Only the save itself may be left, with no half-written file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves.path()), {}), 1);
    }
}

TEST_F(Files, OnlyARegularFileIsReadAndNothingWaits) {
    namespace fs = std::filesystem;
    const auto makeSocket = [](const fs::path& path) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // The structure starts zeroed and its last byte is held back, so the path stays
        // terminated.
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(socket);
    };
    // Opening a pipe that has no writer can block, and /dev/zero never ends, so neither may be
    // treated like an ordinary save.
    const std::pair<const char*, std::function<void(const fs::path&)>> others[] = {
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a socket", makeSocket},
        {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const auto& [what, make] : others) {
        make(saves.prepare("save"));
        EXPECT_EQ(readSavedFile("save", 100).status, SavedFile::Unreadable) << what;
        fs::remove(saves.path() / "save");
    }

    saves.write("save", "0123456789");
    fs::resize_file(saves.path() / "save", std::uintmax_t{1} << 30); // sparse: it takes no room
    // The limit bounds what is read of the 1 GiB: a longer file is cut off there, not refused.
    const SavedFile file = readSavedFile("save", 4);
    EXPECT_EQ(std::tuple(file.status, file.bytes), std::tuple(SavedFile::Read, "0123"));
}

TEST_F(Files, ASaveWritesNothingOutsideTheSaveFolder) {
    const TemporaryFolder elsewhere;
    elsewhere.write("notes.txt", "mine");
    const auto link = [&](std::string_view name) {
        std::filesystem::create_symlink(elsewhere.path() / "notes.txt", saves.prepare(name));
    };
    // Bytes written through this link would land in notes.txt, and renaming the link itself would
    // leave the save a symbolic link.
    link("save.tmp");
    EXPECT_TRUE(writeSavedFile("save", "the save"));
    link("kept");
    // Even a link makes the name count as taken, so the kept save becomes kept.2.
    EXPECT_EQ(keepSavedFile("save", "kept"), "kept.2");
    EXPECT_TRUE(writeSavedFile("save", "the next save"));

    EXPECT_EQ(elsewhere.read("notes.txt"), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(saves.path() / "save"));
    EXPECT_EQ(saves.read("save"), "the next save");
    EXPECT_EQ(saves.read("kept.2"), "the save");
}

TEST_F(Files, AKeptFileReplacesNoEarlierOne) {
    for (const std::string_view bytes : {"first", "second", "third"}) {
        ASSERT_TRUE(writeSavedFile("save", bytes));
        keepSavedFile("save", "save.bad");
    }
    EXPECT_EQ(std::tuple(saves.read("save.bad"), saves.read("save.bad.2"), saves.read("save.bad.3")),
              std::tuple("first", "second", "third"));
}

TEST_F(Files, AFailureToMakeTheSaveFolderGivesItsOwnReason) {
    std::filesystem::remove(saves.path());
    // The link leads nowhere, so there is no folder and yet its name is taken. The log must give
    // that reason, EEXIST, and not the one of a later step.
    std::filesystem::create_symlink(saves.path().string() + "-gone", saves.path());
    EXPECT_FALSE(writeSavedFile("save", "the save"));
    EXPECT_EQ(takeProblems(std::strerror(EEXIST)), 1);
}

TEST_F(Files, AMalformedDictionaryIsAnErrorThatNamesIt) {
    std::string deep;
    for (int depth = 0; depth < 100; ++depth)
        deep = "<key>a</key><dict>" + deep + "</dict>";
    const auto load = [] { PropertyList::load("texts.xml"); };
    EXPECT_THAT(load, throwsDataError("texts.xml"));
    for (const std::string& text : {std::string(), std::string("<plist><dict><key>a"), std::string("<html/>"),
                                    plist("<key>a</key>"), plist("<string>a</string>"), plist(deep)}) {
        assets.write("texts.xml", text);
        EXPECT_THAT(load, throwsDataError("texts.xml")) << text;
    }
}

TEST_F(Files, ADictionaryKeepsItsTextsAsTheyAre) {
    assets.write("texts.xml", plist("<key>a</key><string>Poziom &amp; </string><key>b</key><string> </string>"
                                    "<key>empty</key><dict> </dict>"));
    // The entity is decoded but spaces stay, even where they are the whole text. The inner
    // dictionary is no text and does not appear.
    EXPECT_THAT(PropertyList::load("texts.xml").texts,
                testing::ElementsAre(testing::Pair("a", "Poziom & "), testing::Pair("b", " ")));
}

TEST_F(Files, AMalformedSheetIsAnErrorThatNamesIt) {
    writePicture("sheet.png", {16, 16});
    int number = 0;
    // In turn: no texture or frames, four numbers instead of eight, a negative height, letters for
    // numbers, and a file cut off inside a tag.
    for (const std::string& text : {plist(""), sheet("0 0 4 4"), sheet("0 0 4 -4 0 0 4 4"), sheet("a b c d e f g h"),
                                    sheet("0 0 4 4 0 0 4 4").substr(0, 60)}) {
        const std::string file = numbered("sheet%d.plist", ++number);
        assets.write(file, text);
        EXPECT_THAT([&] { addSheet(file); }, throwsDataError(file)) << text;
    }
}

TEST_F(Files, ATrimmedFrameKeepsItsUntrimmedSize) {
    writePicture("sheet.png", {16, 16});
    assets.write("sheet.plist", sheet("8 4 4 2 1 3 10 20"));
    addSheet("sheet.plist");
    EXPECT_EQ(scene()->add<Sprite>({.anchor = {0, 0}}, "ship.png")->getContentSize(), Size(10, 20));
    const Vertex lowerLeft = frame().vertices.at(0);
    // The part is 2 high and starts 3 below the top of 20, so its lower edge is at 20 - 3 - 2 =
    // 15. In the picture that edge is at row 4 + 2 of 16, hence 0.375.
    EXPECT_EQ(lowerLeft.position, Vec2(1, 15));
    EXPECT_EQ(lowerLeft.uv, Vec2(0.5f, 0.375f));
}

TEST_F(Files, AMissingPictureOrSoundIsLoggedOnceAndPlayGoesOn) {
    int arrivals = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each request is answered with a null texture though the failure is logged once, and the
        // answer comes in the next tick, not inside the call.
        loadTextureAsync("lost.png", [&](const Texture* texture) { arrivals += texture == nullptr; });
        scene()->add<Sprite>({}, "lost.png");
        audio().playEffect("lost.mp3");
    }
    EXPECT_EQ(arrivals, 0);
    tick();
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(frame().runs.empty());
    EXPECT_EQ(takeProblems("lost.png"), 1);
    EXPECT_EQ(takeProblems("lost.mp3"), 1);
}

} // namespace
} // namespace support
