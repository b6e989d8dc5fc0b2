// Runs an application in a window, with sound, the mouse as its finger, and real time.
#pragma once

#include "host/audio/Mixer.h"
#include "host/desktop/TickClock.h"
#include "host/video/Renderer.h"

namespace host {

struct DesktopOptions {
    std::optional<engine::Size> size;
    bool verbose = false;
};

/// Makes SIGINT and SIGTERM end `Desktop::run`, even when they come before it.
void quitOnSignals();

/// The constructor and `run` throw when there is no display, no GL, or a fault in the application's data.
class Desktop {
public:
    Desktop(std::unique_ptr<engine::Application> application, const DesktopOptions& options);

    /// Until the window is closed or a signal comes.
    void run();

private:
    engine::Platform makePlatform(bool verbose);
    void showNextFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void press(engine::Vec2 windowPoint);
    void follow(engine::TouchPhase phase, engine::Vec2 windowPoint);
    engine::Vec2 toDesignUnits(engine::Vec2 windowPoint) const;

    Window window_;
    Renderer renderer_{window_};
    Mixer mixer_;
    engine::Runtime runtime_;
    TickClock clock_{std::chrono::steady_clock::now()};
    std::optional<engine::Vec2> finger_; ///< in the window, while it is down
    bool inBackground_ = false;
    bool closed_ = false;
};

} // namespace host
