// The home screen, the whole campaign map, and the preparation screen with each of its preview pages.
#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"
#include "game/levelflow/ChooseLevelScene.h"
#include "game/levelflow/HomeScene.h"
#include "game/levelflow/PrepareLayer.h"
#include "shots/Studio.h"

namespace playtest {

namespace {

using namespace belmivo;

// Shows the scene and lets it run for two seconds, so that the next shot or tap meets it after its
// opening frames.
template <class SceneType>
void open(Studio& studio) {
    studio.showScene<SceneType>();
    studio.runFor(2);
}

// Needs a map scene on show, since the map layer is looked up rather than passed in. The scrolling
// comes first because a tap goes to where the level's node lies at that moment.
void prepare(Studio& studio, int level) {
    auto& map = the<ChooseLevelLayer>();
    scrollToNode(&map, map.root->child(level), ChooseLevelScene::MapScrollLimit);
    studio.tap(map.root->child(level));
    studio.runFor(1.1f);
}

void tapInPreparation(Studio& studio, int tag) {
    studio.tap(the<PrepareLayer>().root->child(tag));
}

// Changes the live record and redraws nothing, so a scene has to be opened afterwards to show the
// result.
void becomeVeteran() {
    UserData& data = userData();
    data.completeLevel[0] = data.lastChosenLevel[0] = 17;
    // Gives every fifth level one star, other odd levels two and other even levels three: level 4
    // gets 3, level 7 gets 2, level 10 gets 1. Levels count from 1 and the array from 0.
    for (int level = 1; level <= 17; ++level)
        data.levelStars[0][level - 1] = level % 5 == 0 ? 1 : 3 - level % 2;
    data.specialCleared[0][0] = 1;
    data.diamonds = 12480;
    data.starCoins = 14;
    for (const int id : {1002, 2003, 3001, 4001})
        userDataManager().addEqument(id);
    data.owned[0].ownedStars[0] = 3;
    data.owned[1].ownedStars[0] = 2;
    data.owned[2].ownedStars[0] = 1;
    data.curArmouredId = 1002;
    data.curWingmanId = 2003;
    data.curMissileId = 3001;
}

// Must run before becomeVeteran(), while the record is still that of a new player.
void shootLocks(Studio& studio) {
    const auto& menu = the<ChooseLevelMenuLayer>();
    studio.tap(menu.child(ChooseLevelMenuLayer::HardButtonTag));
    studio.shoot("locked_difficulty");
    // The button is found as a bone of the bar, so its position is turned from the bar's space
    // into world space before the tap.
    studio.tap(menu.bottomBar->toWorld(menu.bottomBar->getBonePosition("back_btn")));
    studio.shoot("locked_wheel");
    studio.runFor(4);
    prepare(studio, FirstSpecialLevel);
    studio.shoot("locked_special");
}

void shootHarderMaps(Studio& studio) {
    for (int hard = 1; hard <= 2; ++hard) {
        userData().currentHard = hard;
        open<ChooseLevelScene>(studio);
        studio.shoot(fmt::format("map_difficulty_{}", hard));
    }
    // The shots that follow open the map with whatever difficulty is current, so the first one is
    // put back.
    userData().currentHard = 0;
}

const ShotArea LevelFlow("levelflow", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    open<HomeScene>(studio);
    studio.shoot("home");
    open<ChooseLevelScene>(studio);
    studio.shoot("map_new");
    shootLocks(studio);
    // A fresh map is needed because the shots of the locks leave the old one scrolled to the
    // special level.
    open<ChooseLevelScene>(studio);
    prepare(studio, 1);
    studio.shoot("prepare_new");

    becomeVeteran();
    open<HomeScene>(studio);
    studio.shoot("home_veteran");
    shootHarderMaps(studio);
    open<ChooseLevelScene>(studio);
    // Eleven shots in equal steps from one end of the scroll range to the other: part 5 stands at
    // half the limit.
    for (int part = 0; part <= 10; ++part) {
        the<ChooseLevelLayer>().setY(ChooseLevelScene::MapScrollLimit * static_cast<float>(part) / 10);
        studio.shoot(fmt::format("map_{:02}", part));
    }

    prepare(studio, 50);
    studio.shoot("prepare_special");
    // The preparation screen is closed first, because the next call has to tap a level on the map
    // again.
    tapInPreparation(studio, PrepareLayer::CloseTag);
    prepare(studio, 17);
    studio.shoot("prepare");
    // Starts at 1 because the page that the screen opens with is already in the shot above. The
    // second shot of each page comes 5.6 s after the tap on the arrow, plus whatever time the tap
    // and first shot take.
    for (int page = 1; page <= 5; ++page) {
        tapInPreparation(studio, PrepareLayer::RightTag);
        studio.runFor(1.6f);
        studio.shoot(fmt::format("preview_{}", page));
        studio.runFor(4);
        studio.shoot(fmt::format("preview_{}_rampage", page));
    }
});

} // namespace

} // namespace playtest
