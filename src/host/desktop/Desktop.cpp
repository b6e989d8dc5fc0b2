/*
 * Runs the loop that joins window, sound and game: sleep until a tick is due, handle events, run
 * the due ticks, then draw one frame. In the background it waits for events instead and draws
 * nothing. The mouse becomes a single finger: `press` starts a touch, and `follow` moves or ends
 * it while `finger_` is set. A signal handler just sets a flag, which the loop reads on its next
 * pass.
 */
#include "host/desktop/Desktop.h"

#include "host/system/Environment.h"
#include "host/video/Letterbox.h"

#include <atomic>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

namespace host {

using namespace engine;

namespace {

/// How long a signal may go unnoticed in the background.
constexpr int BackgroundNapMilliseconds = 250;

std::atomic<bool> signalled = false;

} // namespace

void quitOnSignals() {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { signalled = true; });
}

// Members are initialised in the order of the class, so the view settings are read before the
// application is moved away, and the renderer and mixer exist when `makePlatform` takes their
// addresses.
Desktop::Desktop(std::unique_ptr<Application> application, const DesktopOptions& options)
    : window_(application->viewSettings(), options.size),
      runtime_(makePlatform(options.verbose), std::move(application)) {}

Platform Desktop::makePlatform(bool verbose) {
    Platform platform;
    platform.graphics = &renderer_;
    platform.audio = &mixer_;
    platform.screenSize = playableShape(window_.pixelSize());
    platform.pixelsPerUnit = glyphDensity(platform.screenSize);
    platform.assetFolder = assetFolder();
    platform.saveFolder = saveFolder();
    platform.seed = std::random_device()();
    platform.wallClock = [] { return std::time(nullptr); };
    platform.log = [verbose](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info)
            std::fprintf(stderr, "belmivo: %s: %s\n", level == LogLevel::Error ? "error" : "warning", line.c_str());
        else if (verbose)
            std::fprintf(stderr, "belmivo: %s\n", line.c_str());
    };
    platform.methods["getLanguage"] = playerLanguage;
    platform.methods["finishLoading"] = [] { return 0; }; // the desktop has no splash of its own to take down
    return platform;
}

void Desktop::run() {
    while (!closed_ && !signalled) {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
        // below.
        if (inBackground_)
            SDL_WaitEventTimeout(nullptr, BackgroundNapMilliseconds);
        else
            std::this_thread::sleep_until(clock_.nextDue());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (!inBackground_)
            showNextFrame();
    }
}

void Desktop::showNextFrame() {
    // Late ticks catch up before a single drawing: 40 ms past due gives 3 ticks.
    for (int due = clock_.takeDue(std::chrono::steady_clock::now()); due > 0; --due)
        runtime_.tick();
    renderer_.draw(runtime_.frame());
    window_.present();
}

// SDL reports the first finger on a touch screen as the left button, and follows a drag outside the window.
void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        closed_ = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window);
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        press({event.button.x, event.button.y});
    else if (event.type == SDL_MOUSEMOTION)
        follow(TouchPhase::Moved, {event.motion.x, event.motion.y});
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        follow(TouchPhase::Ended, {event.button.x, event.button.y});
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setInBackground(false);
    }
}

void Desktop::setInBackground(bool inBackground) {
    // Stores the new state and compares the old one, so a second event for the same state, such as
    // shown after restored, does not tell the runtime twice.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground) {
        // The touch is cancelled before the runtime enters the background. Without a finger
        // `follow` returns early, so the substitute point goes unused.
        follow(TouchPhase::Cancelled, finger_.value_or(Vec2{}));
        mixer_.pauseEffects();
        runtime_.enterBackground();
    } else {
        runtime_.enterForeground();
        mixer_.resumeEffects();
        // A fresh clock leaves one tick due; the old one would count the time away as a stall and
        // run up to five.
        clock_ = TickClock(std::chrono::steady_clock::now());
    }
}

void Desktop::press(Vec2 windowPoint) {
    const Vec2 location = toDesignUnits(windowPoint);
    if (!Rect({}, runtime_.getVisibleSize()).contains(location))
        return; // on a black bar
    finger_ = windowPoint;
    runtime_.touch(TouchPhase::Began, location);
}

void Desktop::follow(TouchPhase phase, Vec2 windowPoint) {
    // No touch is in progress, for instance because the press fell outside the picture.
    if (!finger_)
        return;
    finger_ = phase == TouchPhase::Moved ? std::optional(windowPoint) : std::nullopt;
    runtime_.touch(phase, toDesignUnits(windowPoint));
}

Vec2 Desktop::toDesignUnits(Vec2 windowPoint) const {
    return toPicture(windowPoint, runtime_.getVisibleSize(), window_.size());
}

} // namespace host
