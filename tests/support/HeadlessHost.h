// A host without a window or a person: time, touches, chance and the calendar are all in the caller's hands.
#pragma once

#include "engine/Runtime.h"
#include "engine/engine.h"
#include "host/system/Environment.h"
#include "host/video/Renderer.h"
#include "support/BlindGraphics.h"
#include "support/RecordedAudio.h"
#include "support/SceneSearch.h"
#include "support/TemporaryFolder.h"

namespace support {

using namespace engine;

/// Noon of a day in 2025, local time, in seconds since the epoch.
std::int64_t noonOf(Date date);

/// What the next launch is given.
struct HostSettings {
    Size size{720, 1280}; ///< of the screen, in pixels
    std::uint32_t seed = 1;
    std::optional<int> language = host::English; ///< nothing: the host has no "getLanguage"
    bool render = false;                         ///< gives it the real renderer, offscreen
    bool verbose = false;                        ///< prints the log as it is written
    std::string assetFolder = host::assetFolder();
};

/// Only one can have an application running at a time.
class HeadlessHost {
public:
    virtual ~HeadlessHost() = default;

    HostSettings settings;
    const TemporaryFolder saves;                ///< the save folder, which outlasts launches
    RecordedAudio sounds;                       ///< since the launch
    BlindGraphics blindGraphics;                ///< the device unless `settings.render`
    std::vector<std::string> diagnostics;       ///< the info lines since the launch
    std::vector<std::string> problems;          ///< warnings, errors and leaks that nobody has taken away
    std::vector<std::string> hostCalls;         ///< the named methods called since the launch
    std::function<bool(WriteStep)> diskFailsAt; ///< may be set at any time

    /// Quits what is running, starts the application and runs its first tick.
    void launch(std::unique_ptr<Application> application);
    /// Launches an empty scene with the game's design size.
    void launchEmpty();
    /// Counted objects that outlive the launch are a problem.
    void quit();
    void enterBackground() { runtime_->enterBackground(); }
    void enterForeground() { runtime_->enterForeground(); }
    /// Removes the problems that contain the text, and tells how many there were.
    int takeProblems(std::string_view text);

    void tick(int count = 1);
    /// To the nearest tick.
    void runFor(float seconds) { tick(toTicks(seconds)); }
    /// Ticks until the condition holds; false when it still does not after that many seconds.
    bool runUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same for something that must happen: throws when it does not.
    void await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    /// Ticks until the running scene holds a T, and returns it.
    template <class T>
    T& awaitNode(float seconds = 10) {
        await(
            typeid(T).name(), [] { return findNode<T>() != nullptr; }, seconds);
        return the<T>();
    }
    /// Over all launches.
    std::int64_t ticks() const { return ticks_; }
    /// The wall clock goes on from here with the ticks. It starts at noon on 15 May.
    void setClock(std::int64_t seconds) { clockAtStart_ = seconds - ticks_ / TicksPerSecond; }
    std::int64_t getClock() const { return clockAtStart_ + ticks_ / TicksPerSecond; }

    // Touches are in design units. `touch` only queues one; each of the others takes a tick for every step.

    void touch(TouchPhase phase, Vec2 location);
    void press(Vec2 location) { touchAndTick(TouchPhase::Began, location); }
    void slide(Vec2 location) { touchAndTick(TouchPhase::Moved, location); }
    void lift() { touchAndTick(TouchPhase::Ended, finger_); }
    void tap(Vec2 location);
    /// Taps the middle of the node, whatever lies over it. Throws for null.
    void tap(const Node* node);
    void drag(Vec2 from, Vec2 to, float seconds = 0.25f);

    /// What would be drawn now. It needs no renderer.
    const DrawList& frame() { return runtime_->frame(); }
    /// Throws without `settings.render`, and so do the next two.
    host::Renderer& renderer();
    Image capture();
    void screenshot(const std::string& pngPath);

private:
    static constexpr int TicksPerSecond = 60;

    static int toTicks(float seconds) { return static_cast<int>(std::lround(seconds * TicksPerSecond)); }
    void touchAndTick(TouchPhase phase, Vec2 location);
    void openScreen();
    Platform makePlatform();

    std::optional<host::Window> window_;
    std::optional<host::Renderer> renderer_;
    std::int64_t ticks_ = 0;
    std::int64_t clockAtStart_ = noonOf({5, 15});
    std::size_t liveBeforeLaunch_ = 0;
    Vec2 finger_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace support
