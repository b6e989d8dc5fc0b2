// Holds the running scene, the visible size, and the two ways in which time can stand still.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Which side of the design size fills the screen; the other follows the screen's shape.
enum class Fit { FixedWidth, FixedHeight };

class Director {
public:
    Director();

    /// Before the first scene. Until then the visible size is the screen's.
    void setDesignSize(Size design, Fit fit);
    Size getVisibleSize() const { return visibleSize_; }

    /// Takes effect between ticks. Of two requests in one tick the later wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }

    /// Stops actions, updates and timers. Touches and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Stops ticks altogether, while the application is in the background.
    void stopLoop() { looping_ = false; }
    void startLoop() { looping_ = true; }
    bool isLoopRunning() const { return looping_; }

private:
    friend class Runtime;

    void changeScene();
    void endScenes();

    Size visibleSize_;
    Ptr<Scene> running_;
    Ptr<Scene> next_;
    bool paused_ = false;
    bool looping_ = true;
};

Director& director();

inline Size visibleSize() {
    return director().getVisibleSize();
}
inline Scene* runningScene() {
    return director().getRunningScene();
}

} // namespace engine
