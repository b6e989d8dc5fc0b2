/*
 * Changes scenes in two stages: replaceScene just stores the request in next_, and changeScene
 * later ends the running scene and enters the stored one.
 */
#include "engine/scene/Director.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

namespace engine {

Director& director() {
    return singleton<Director>();
}

Director::Director() : visibleSize_(platform().screenSize) {}

void Director::setDesignSize(Size design, Fit fit) {
    const Size screen = platform().screenSize;
    // A design width of 720 on a 1080 by 1920 screen gives a visible height of 1920 * 720 / 1080 =
    // 1280.
    if (fit == Fit::FixedWidth)
        visibleSize_ = {design.width, std::round(screen.height * design.width / screen.width)};
    else
        visibleSize_ = {std::round(screen.width * design.height / screen.height), design.height};
}

void Director::replaceScene(Scene* scene) {
    // A displaced request was never entered, so it gets cleanUp without exit.
    if (next_ && next_ != scene)
        next_->cleanUp();
    next_ = scene;
}

void Director::changeScene() {
    if (!next_)
        return;
    // Taken out of next_ first, because endScenes cleans up and clears whatever is still waiting
    // there.
    Ptr<Scene> next = std::exchange(next_, nullptr);
    endScenes();
    running_ = std::move(next);
    running_->enter();
}

void Director::endScenes() {
    replaceScene(nullptr);
    if (running_) {
        running_->exit();
        running_->cleanUp();
        running_ = nullptr;
    }
}

} // namespace engine
