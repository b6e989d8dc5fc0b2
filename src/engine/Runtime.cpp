/*
 * Runs one launch of a game: it holds the host's platform, the application and the loop's state
 * together, and drives them from touches and ticks. Creating a Launch makes platform() usable.
 * Destroying it ends the scenes and the application, then runs the registered shutdown actions,
 * and only then does platform() stop working. Touches wait in a queue until the next tick that
 * runs, while frame() draws the running scene apart from the tick.
 */
#include "engine/Runtime.h"

#include "engine/core/Singleton.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

namespace {

const Platform* currentPlatform = nullptr;
std::vector<std::function<void()>> shutdownActions;

} // namespace

const Platform& platform() {
    if (!currentPlatform)
        throw std::logic_error("the engine is not running");
    return *currentPlatform;
}

// Calls the host's function of that name and passes on its result, or returns nothing when the
// host has none.
std::optional<int> callHost(std::string_view method) {
    const auto found = platform().methods.find(method);
    return found == platform().methods.end() ? std::nullopt : std::optional(found->second());
}

void atShutdown(std::function<void()> action) {
    shutdownActions.push_back(std::move(action));
}

/// Being a member, it shuts the engine down even when launching throws.
struct Runtime::Launch {
    Launch(Platform given, std::unique_ptr<Application> game) : host(std::move(given)), application(std::move(game)) {
        // Throwing from the constructor skips ~Launch, so the launch that is already running keeps
        // its platform.
        if (currentPlatform)
            throw std::logic_error("the engine is already running");
        // Set after the members are constructed, so none of their constructors can call
        // platform().
        currentPlatform = &host;
    }

    ~Launch() {
        director().endScenes();
        application.reset();
        releaseDropped();
        // An action leaves the list before it runs, so one that registers another has that one run
        // next. The static Ref call is used here because the Scheduler is itself a singleton,
        // which one of these actions deletes.
        while (!shutdownActions.empty()) {
            const auto action = std::move(shutdownActions.back());
            shutdownActions.pop_back();
            action();
            Ref::releaseDropped();
        }
        currentPlatform = nullptr;
    }

    void releaseDropped() {
        scheduler.endTick();
        Ref::releaseDropped();
    }

    Platform host;
    std::unique_ptr<Application> application;
    Scheduler& scheduler = singleton<Scheduler>();
    TouchDispatcher dispatcher;
    std::vector<std::pair<TouchPhase, Vec2>> touches;
    Canvas canvas;
};

Runtime::Runtime(Platform platform, std::unique_ptr<Application> application)
    : launch_(std::make_unique<Launch>(std::move(platform), std::move(application))) {
    launch_->application->didFinishLaunching();
    director().changeScene();
}

Runtime::~Runtime() = default;

void Runtime::touch(TouchPhase phase, Vec2 location) {
    launch_->touches.emplace_back(phase, location);
}

void Runtime::tick() {
    if (!isLoopRunning())
        return;
    launch_->scheduler.beginTick();
    // The queue is emptied before dispatching, so a touch queued by a handler waits for the next
    // tick.
    for (const auto& [phase, location] : std::exchange(launch_->touches, {}))
        launch_->dispatcher.dispatch(phase, location);
    deliverTextures();
    if (!director().isPaused())
        launch_->scheduler.run();
    director().changeScene();
    launch_->releaseDropped();
}

const DrawList& Runtime::frame() {
    launch_->canvas.begin(visibleSize());
    if (Scene* scene = runningScene())
        scene->visit(launch_->canvas, {}, 1);
    return launch_->canvas.end();
}

void Runtime::enterBackground() {
    launch_->application->didEnterBackground();
}

void Runtime::enterForeground() {
    launch_->application->willEnterForeground();
}

bool Runtime::isLoopRunning() const {
    return director().isLoopRunning();
}

Size Runtime::getVisibleSize() const {
    return visibleSize();
}

} // namespace engine
