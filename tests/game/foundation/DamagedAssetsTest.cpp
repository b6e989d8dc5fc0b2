/*
 * Plays from the splash into a battle with one asset missing or cut short, and checks whether the
 * game goes on with one logged problem or ends with an error that names the file. The fixture
 * fills a folder with links to the baked assets and points the game at it; its helpers then
 * replace one entry at a time, and each case restores its file before the next. The last test
 * hands a shortened sound straight to the mixer.
 */
#include "game/levelflow/ChooseLevelScene.h"
#include "host/audio/Mixer.h"
#include "support/game/GameFixture.h"

namespace support {
namespace {

namespace fs = std::filesystem;

enum Outcome { PlayGoesOn, ProgramEnds };

/// Has a copy of the baked assets, made of links, in which one file at a time is damaged.
class DamagedAssets : public UnlaunchedGameFixture {
protected:
    DamagedAssets() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked))
            if (entry.is_regular_file())
                fs::create_symlink(entry, assets.prepare(entry.path().lexically_relative(baked).string()));
        settings.assetFolder = assets.path();
    }

    // Takes away the link or the copy, not the baked file, and does nothing if the entry is
    // already gone.
    void remove(std::string_view file) const { fs::remove(assets.path() / file); }
    void restore(std::string_view file) const {
        // copy_file refuses a target that exists, so the old entry has to go first.
        remove(file);
        fs::copy_file(baked / file, assets.path() / file);
    }
    void cutShort(std::string_view file) const {
        // Resizing follows a link, so without a real copy in its place the baked file itself would
        // be cut. Of 1000 bytes, 200 remain.
        restore(file);
        fs::resize_file(assets.path() / file, fs::file_size(baked / file) / 5);
    }

    /// Plays from the splash into a battle.
    void expectOutcome(const std::string& file, Outcome outcome) {
        const auto play = [this] {
            launchGame();
            showScene<ChooseLevelScene>();
            runFor(1);
            startBattle();
            runFor(2);
            frame();
        };
        if (outcome == ProgramEnds)
            EXPECT_THAT(play, throwsDataError(file));
        else
            EXPECT_NO_THROW(play());
        quit();
        // A file the game can do without is logged exactly once in the whole run; one that ends
        // the program is reported by the exception alone.
        EXPECT_EQ(takeProblems(file), outcome == PlayGoesOn ? 1 : 0);
    }

    // Members are set before the constructor's body runs, so this still gets the original folder,
    // which that body then replaces in the settings.
    const fs::path baked = settings.assetFolder;
    const TemporaryFolder assets;
};

TEST_F(DamagedAssets, AreNamedOnceAndEndTheProgramOnlyWhenItCannotGoOn) {
    const struct {
        std::string file;
        // Kept apart from the cut, which can be worse: the game plays on without effect5.plist but
        // ends on a shortened one.
        Outcome removed;
        Outcome cut;
        bool needsRenderer = false;
    } cases[] = {
        {"logo.png", PlayGoesOn, PlayGoesOn, true},
        {"bg/level_bg.jpg", PlayGoesOn, PlayGoesOn, true},
        {"shader/gray.fsh", PlayGoesOn, PlayGoesOn, true},
        {"bmfont/game_3.ttf", PlayGoesOn, PlayGoesOn},
        {"bmfont/skill_count.fnt", PlayGoesOn, ProgramEnds},
        {"effect5.plist", PlayGoesOn, ProgramEnds},
        {"particles/level_effect.plist", PlayGoesOn, ProgramEnds},
        {"json/ui_text_en.xml", PlayGoesOn, ProgramEnds},
        {"data/enemy.csv", ProgramEnds, ProgramEnds},
        {"data/levelData2.csv", ProgramEnds, ProgramEnds},
        {"fight_menu_layer.csb", ProgramEnds, ProgramEnds},
        {"spine/choose_level_menu_up.json", ProgramEnds, ProgramEnds},
        {"spine/choose_level_menu.atlas", ProgramEnds, ProgramEnds},
    };
    settings.size = {180, 320};
    writeSave(tutoredSave());
    for (const auto& [file, removed, cut, needsRenderer] : cases) {
        SCOPED_TRACE(file);
        settings.render = needsRenderer;
        remove(file);
        expectOutcome(file, removed);
        // This brings the file back by itself, so no restore is needed after the removal.
        cutShort(file);
        expectOutcome(file, cut);
        restore(file);
    }
}

TEST_F(DamagedAssets, TheMixerRefusesASoundThatIsCutShort) {
    const std::string file = "sound/pause.mp3";
    const std::string path = assets.path() / file;
    launchEmpty();
    // SDL's dummy driver needs no sound device; it has to be chosen before the first mixer opens
    // one.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // The whole sound must play first, so that the refusals below can only come from the cut.
    EXPECT_TRUE(host::Mixer().playEffect(path, false));
    cutShort(file);
    EXPECT_FALSE(host::Mixer().playEffect(path, false));
    EXPECT_FALSE(host::Mixer().playMusic(path, false));
}

} // namespace
} // namespace support
