/*
 * Runs the engine inside a test, which moves time and touches by hand. A launch ends the previous
 * run, resets the recorders, opens a real renderer or falls back to BlindGraphics, builds the
 * platform and runs a first tick. From then on time passes through tick, on which runUntil and the
 * gestures rest. Log lines gather in diagnostics and problems, and quit adds a problem when
 * counted objects are left over.
 */
#include "support/HeadlessHost.h"

#include "host/video/ImageFiles.h"
#include "host/video/Letterbox.h"

#include <ctime>

namespace support {
namespace {

constexpr Size Design{720, 1280};

Fit fitFor(Size screen) {
    // 960 by 1280 is 0.75 against the design's 0.5625, so the height is fixed and the extra width
    // shows more of the scene.
    return screen.width / screen.height > Design.width / Design.height ? Fit::FixedHeight : Fit::FixedWidth;
}

class EmptyApplication : public Application {
    ViewSettings viewSettings() const override { return {}; }
    void didFinishLaunching() override {
        director().setDesignSize(Design, fitFor(visibleSize()));
        director().replaceScene(create<Scene>());
    }
};

} // namespace

std::int64_t noonOf(Date date) {
    std::tm noon{};
    noon.tm_year = 2025 - 1900;
    noon.tm_mon = date.month - 1;
    noon.tm_mday = date.day;
    noon.tm_hour = 12;
    // Lets mktime decide on summer time.
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

void HeadlessHost::launch(std::unique_ptr<Application> application) {
    quit();
    // The old runtime had pointers to these, so they are reset after it has quit. Problems are
    // kept and add up over several launches.
    sounds = {};
    blindGraphics = {};
    diagnostics.clear();
    hostCalls.clear();
    openScreen();
    liveBeforeLaunch_ = Ref::liveCount();
    runtime_ = std::make_unique<Runtime>(makePlatform(), std::move(application));
    tick();
}

void HeadlessHost::launchEmpty() {
    launch(std::make_unique<EmptyApplication>());
}

void HeadlessHost::quit() {
    if (!runtime_)
        return;
    runtime_.reset();
    if (Ref::liveCount() > liveBeforeLaunch_)
        problems.push_back(fmt::format("leaked {} counted objects", Ref::liveCount() - liveBeforeLaunch_));
}

int HeadlessHost::takeProblems(std::string_view text) {
    return static_cast<int>(std::erase_if(problems, [text](auto& line) { return line.find(text) != line.npos; }));
}

void HeadlessHost::openScreen() {
    // The renderer was built on the window, so it goes first.
    renderer_.reset();
    window_.reset();
    if (settings.render)
        renderer_.emplace(window_.emplace(settings.size));
}

Platform HeadlessHost::makePlatform() {
    Platform platform;
    platform.graphics = renderer_ ? static_cast<GraphicsDevice*>(&*renderer_) : &blindGraphics;
    platform.audio = &sounds;
    platform.screenSize = settings.size;
    platform.pixelsPerUnit = host::glyphDensity(settings.size);
    platform.assetFolder = settings.assetFolder;
    platform.saveFolder = saves.path();
    platform.seed = settings.seed;
    platform.awaitTextures = true;
    // This and the callbacks below capture the host, so it must outlive the runtime.
    platform.wallClock = [this] { return getClock(); };
    platform.failsAt = [this](WriteStep step) { return diskFailsAt && diskFailsAt(step); };
    platform.log = [this](LogLevel level, const std::string& line) {
        (level == LogLevel::Info ? diagnostics : problems).push_back(line);
        if (settings.verbose)
            fmt::print(stderr, "{}\n", line);
    };
    const auto offer = [&](const char* method, int answer) {
        // Copies method and answer, because the callback outlives this function.
        platform.methods[method] = [this, method, answer] {
            hostCalls.push_back(method);
            return answer;
        };
    };
    offer("finishLoading", 0);
    if (settings.language)
        offer("getLanguage", *settings.language);
    return platform;
}

void HeadlessHost::tick(int count) {
    for (; count > 0; --count, ++ticks_)
        runtime_->tick();
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first tick and after the last, so 3 ticks give up to 4
    // tests, and 0 seconds still give one.
    for (int left = toTicks(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        tick();
    }
    return true;
}

void HeadlessHost::await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!runUntil(condition, seconds))
        throw std::runtime_error(fmt::format("no progress: waited {} s for {}", seconds, what));
}

void HeadlessHost::touch(TouchPhase phase, Vec2 location) {
    finger_ = location;
    runtime_->touch(phase, location);
}

void HeadlessHost::touchAndTick(TouchPhase phase, Vec2 location) {
    touch(phase, location);
    tick();
}

void HeadlessHost::tap(Vec2 location) {
    press(location);
    lift();
}

void HeadlessHost::tap(const Node* node) {
    if (!node)
        throw std::logic_error("the node to tap is not there");
    tap(centerOf(*node));
}

void HeadlessHost::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    // At least one step, so that a drag of 0 seconds still moves. The last step has a share of 1
    // and ends at the target point.
    const int steps = std::max(toTicks(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        slide(mix(from, to, static_cast<float>(step) / steps));
    lift();
}

host::Renderer& HeadlessHost::renderer() {
    if (!renderer_)
        throw std::logic_error("launched without settings.render");
    return *renderer_;
}

Image HeadlessHost::capture() {
    renderer().draw(frame());
    return renderer().readPixels();
}

void HeadlessHost::screenshot(const std::string& pngPath) {
    host::savePng(capture(), pngPath);
}

} // namespace support
