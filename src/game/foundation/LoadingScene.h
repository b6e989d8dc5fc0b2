// The first scene: a splash, and then the layer that preloads pictures and sounds and brings up the home screen.
#pragma once

#include "game/game.h"

namespace engine {
class Label;
class LoadingBar;
} // namespace engine

namespace belmivo {

class LoadingScene : public Scene {
public:
    void init();
};

class LoadingLayer : public Layer {
public:
    LoadingLayer();

    /// A bar under the logo.
    void showPlanA();
    /// The other display: an animation and a line of text.
    void showPlanB();
    void addSound();

private:
    enum Plan { BarPlan = 1, AnimationPlan };

    void createLogo();
    void loadingCallBack();
    void loadingSound();
    void showProgress();
    void loadingOver();

    Node* root = nullptr;
    Label* progressText = nullptr;
    LoadingBar* progressBar = nullptr;
    std::size_t imagesLoaded = 0;
    std::size_t soundsLoaded = 0;
    Plan plan = BarPlan;
};

} // namespace belmivo
