// What the game does when it is launched, and when it leaves and regains the foreground.
#include "game/Belmivo.h"

#include "engine/ui/Layout.h"
#include "game/foundation/CallJniUtil.h"
#include "game/foundation/LoadingScene.h"
#include "game/foundation/foundation.h"

namespace belmivo {

namespace {

void fitDesignToScreen() {
    // A screen that is wider in proportion than the design keeps the design's height, and any
    // other keeps its width, so the design is fitted along the tighter side.
    const bool wider = visibleSize().width / visibleSize().height > DesignWidth / DesignHeight;
    director().setDesignSize({DesignWidth, DesignHeight}, wider ? Fit::FixedHeight : Fit::FixedWidth);
}

void offerDailySpin() {
    UserDataManager& manager = userDataManager();
    // Month and day are compared, not hours passed, so a spin is offered as soon as the date
    // differs from the stored one. On the same day the flag is left as it is, not cleared.
    if (localDate() != Date{manager.getFreeLotteryMonth(), manager.getFreeLotteryDay()})
        manager.setIsFreeLottery(true);
}

class AppDelegate final : public Application {
public:
    ViewSettings viewSettings() const override { return {.title = "Belmivo", .depthBits = 24, .stencilBits = 8}; }

    void didFinishLaunching() override {
        fitDesignToScreen();
        // Assigning a whole record also puts the other fields back to their defaults.
        g_GameInfo = {.language = CallJniUtil::getLanguage()};
        setTranslator(UserDataManager::getStringTextByKey);
        offerDailySpin();
        director().replaceScene(create<LoadingScene>());
    }

    void didEnterBackground() override {
        director().stopLoop();
        gameSound().pauseMusic();
    }

    void willEnterForeground() override {
        director().startLoop();
        // The pause is unconditional, so the switch must be asked here, or music would return for
        // a player who turned it off.
        if (userDataManager().isSoundOpen())
            gameSound().resumeMusic();
    }
};

} // namespace

std::unique_ptr<Application> createApplication() {
    return std::make_unique<AppDelegate>();
}

} // namespace belmivo
