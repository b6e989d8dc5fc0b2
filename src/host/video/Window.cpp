/*
 * Opens an SDL window with an OpenGL ES 2 context and takes both down again. Each constructor sets
 * its hints, starts the video system and then creates the window and its context; the order
 * matters, because SDL reads hints and GL attributes at those steps. Only the first start
 * initialises video and loads GL, while the attributes are set anew for each window. Failures come
 * out as std::runtime_error.
 */
#include "host/video/Window.h"

#include "host/system/MutedStandardError.h"

#include <SDL.h>

namespace host {
namespace {

using engine::Size;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void requestContext(const engine::ViewSettings& settings) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, settings.redBits},
        {SDL_GL_GREEN_SIZE, settings.greenBits},
        {SDL_GL_BLUE_SIZE, settings.blueBits},
        {SDL_GL_ALPHA_SIZE, settings.alphaBits},
        {SDL_GL_DEPTH_SIZE, settings.depthBits},
        {SDL_GL_STENCIL_SIZE, settings.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, settings.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, settings.samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

/// The video system and the GL driver stay loaded, so that a later window opens quickly.
void startVideo(const engine::ViewSettings& settings) {
    const MutedStandardError muted;
    const bool first = !SDL_WasInit(SDL_INIT_VIDEO);
    if (first) {
        // Leaves interrupt and termination signals to the process, where SDL would turn them into
        // quit events. It must be set before video starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("no display");
    }
    // Attributes need a running video system, and they come before the GL library is loaded, since
    // the profile asked for can decide which library that is.
    requestContext(settings);
    if (first && SDL_GL_LoadLibrary(nullptr) != 0)
        fail("no OpenGL ES 2");
}

/// With no display SDL falls back on a driver that shows nothing.
bool isShowingNothingUnasked() {
    // A silent driver is accepted when the hint, which can also come from the environment, names
    // that very driver.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

Size fittingSize() {
    constexpr int FrameAllowance = 64; // the title bar, and a little air
    constexpr int Tallest = 1280;
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // On a usable desktop of 1920 by 1040 this is min(976, 3413, 1280) = 976. That makes 61 steps,
    // so the window is 549 by 976.
    const int height = known ? std::min({desktop.h - FrameAllowance, desktop.w * 16 / 9, Tallest}) : Tallest;
    // Whole steps keep the shape at exactly 9:16, and the floor of 10 gives at least 90 by 160.
    const int steps = std::max(height / 16, 10);
    return {steps * 9, steps * 16};
}

} // namespace

Window::Window(Size pixels) {
    // The override priority beats a driver named in the environment. The driver is chosen when
    // video starts, so the hint goes first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    startVideo({});
    open({}, pixels, SDL_WINDOW_HIDDEN);
}

Window::Window(const engine::ViewSettings& settings, std::optional<Size> size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startVideo(settings);
    if (isShowingNothingUnasked())
        throw std::runtime_error("no display to open a window on");
    open(settings, size.value_or(fittingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The interval applies to the current context, so it follows open. It asks that present keep
    // to the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The context goes first, while the window it draws into still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::open(const engine::ViewSettings& settings, Size size, std::uint32_t flags) {
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    if (!window_)
        fail("cannot open a window with OpenGL ES 2");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        fail("no OpenGL ES 2");
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace host
