// The engine as a host sees it: start it, feed it touches and ticks, and draw what it shows.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Touch.h"

#include <memory>
#include <string>

namespace engine {

/// The window that an application wants.
struct ViewSettings {
    std::string title;
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 0, stencilBits = 8, samples = 0;
};

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked by the host before the engine exists.
    virtual ViewSettings viewSettings() const = 0;
    /// Sets the design size and the first scene.
    virtual void didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

/// One launch of an application; only one exists at a time. Any call may throw DataError.
class Runtime {
public:
    Runtime(Platform platform, std::unique_ptr<Application> application);
    ~Runtime();

    /// Queues a touch, in design units, for the next tick.
    void touch(TouchPhase phase, Vec2 location);
    /// Advances by TickSeconds, unless the frame loop is stopped.
    void tick();
    /// Valid until the next call.
    const DrawList& frame();

    void enterBackground();
    void enterForeground();
    bool isLoopRunning() const;
    Size getVisibleSize() const;

private:
    struct Launch;
    std::unique_ptr<Launch> launch_;
};

} // namespace engine
