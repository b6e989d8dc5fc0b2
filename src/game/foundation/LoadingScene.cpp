/*
 * Shows the splash, then a loading layer that reads images, sounds and skeletons in that order
 * before it opens the home layer. Images load in the background and report through
 * loadingCallBack; the last one starts a timer that preloads one sound per tick. The last sound
 * stops the timer, reads the skeletons in one go and calls loadingOver. Both counters feed one
 * percentage in showProgress.
 */
#include "game/foundation/LoadingScene.h"

#include "engine/platform/Audio.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ui.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/GameSound.h"
#include "game/foundation/PreloadLists.h"
#include "game/levelflow/HomeLayer.h"

#include <span>

namespace belmivo {

namespace {

// The tags must match those of the nodes in loading_layer.csb.
constexpr int BarTag = 100;
constexpr int TextTag = 101;
constexpr std::string_view ProgressText = "Chargement...%d";

void loadAhead(std::span<const std::string_view> pictures) {
    // The callback is empty because nobody waits for these pictures; the aim is to have them read
    // early.
    for (const std::string_view file : pictures)
        loadTextureAsync(file, [](const Texture*) {});
}

} // namespace

void LoadingScene::init() {
    auto* splash = add<Sprite>({.at = visibleSize().center()}, "logo.png");
    // The splash stands still, so once it is up there is time to decode what the loading screen will ask for.
    splash->run(wait(0.1f), [] {
        loadAhead(LoadingScreenPictures);
        loadAhead(res_png);
    });
    // Runs beside the script above, so the loading layer appears after about 1.7 seconds.
    splash->run(wait(1.2f), fadeOut(0.5f), [this] {
        gameSound().playMusic("sound/loading.mp3");
        add<LoadingLayer>();
    });
}

LoadingLayer::LoadingLayer() {
    // The plan comes first because the callbacks below write to its progress text and bar.
    showPlanA();
    for (const std::string_view file : res_png) {
        // The weak reference lets a picture arrive after the layer is gone without touching it.
        loadTextureAsync(file, [self = Weak(this)](const Texture*) {
            if (self)
                self->loadingCallBack();
        });
    }
}

void LoadingLayer::showPlanA() {
    plan = BarPlan;
    createLogo();
    root = add<Layout>({.at = {columnOffset(), 0}}, "loading_layer.csb");
    progressText = root->child<Label>(TextTag);
    progressText->setVisible(false);
    progressBar = root->child<LoadingBar>(BarTag);
    showProgress();
}

// This plan sets neither root nor progressBar, so code that uses them must check the plan first.
void LoadingLayer::showPlanB() {
    plan = AnimationPlan;
    const Vec2 middle = visibleSize().at(0.5f, 0.55f);
    add<Skeleton>({.at = middle}, "spine/loading.json", "spine/loading.atlas")->loop("animation");
    progressText = add<Label>({.at = middle - Vec2{0, 220}}, numbered(ProgressText, 0), "bmfont/game_2.ttf", 24);
    progressText->setTextColor({96, 234, 255});
}

void LoadingLayer::createLogo() {
    add<Sprite>({.at = visibleSize().at(0.5f, 0), .anchor = {0.5f, 0}}, "bg/home_bg.jpg");
    auto* logo = add<Skeleton>({.at = visibleSize().center()}, "spine/logo.json", "spine/logo.atlas");
    logo->play("start");
    logo->queueLoop("again");
}

void LoadingLayer::loadingCallBack() {
    ++imagesLoaded;
    showProgress();
    // Equality holds once, on the last image, so the sound timer is started a single time.
    if (imagesLoaded == std::size(res_png))
        addSound();
}

void LoadingLayer::addSound() {
    loadAhead(LatePictures);
    schedule(&LoadingLayer::loadingSound, 0.1f);
}

void LoadingLayer::loadingSound() {
    // One sound every 0.1 s spreads the work, so the bar can be redrawn in between.
    audio().preloadEffect(sound_effect[soundsLoaded++]);
    showProgress();
    if (soundsLoaded < std::size(sound_effect))
        return;
    unschedule(&LoadingLayer::loadingSound);
    // Skeletons are not counted in the percentage, so it already shows 100 here.
    GameSkeletonCache::getInstance().initSkeletonData();
    loadingOver();
}

void LoadingLayer::showProgress() {
    // Multiplying before dividing keeps the fraction, and rounding down holds back 100 until
    // everything counted is loaded. With 40 images and 10 sounds, 33 loaded images give 66.
    const std::size_t percent = (imagesLoaded + soundsLoaded) * 100 / (std::size(res_png) + std::size(sound_effect));
    progressText->setText(numbered(ProgressText, percent));
    if (plan == BarPlan)
        progressBar->setPercent(static_cast<float>(percent));
}

void LoadingLayer::loadingOver() {
    // GameSound refuses new music while some is playing, so the loading tune must end before
    // another can start.
    gameSound().stopPlayMusic();
    // The bar plan made its background and logo at the start, so only the bar's layout goes. The
    // other plan has none yet and creates them now.
    if (plan == BarPlan)
        root->removeFromParent();
    else
        createLogo();
    runningScene()->add<HomeLayer>();
}

} // namespace belmivo
