// A window, on the desktop or offscreen, with the OpenGL ES 2 context that draws into it.
#pragma once

#include "engine/Runtime.h"

struct SDL_Window;

namespace host {

/// The context is current for as long as the window lives. The constructors throw std::runtime_error when there is no
/// display or no GL.
class Window {
public:
    /// Offscreen: it needs no display.
    explicit Window(engine::Size pixels);
    /// On the desktop. Without a size it is 9:16 and as large as fits.
    Window(const engine::ViewSettings& settings, std::optional<engine::Size> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In the units of mouse events.
    engine::Size size() const;
    /// More than the size on a high-DPI screen.
    engine::Size pixelSize() const;
    /// Shows what has been drawn.
    void present();

private:
    void open(const engine::ViewSettings& settings, engine::Size size, std::uint32_t flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace host
