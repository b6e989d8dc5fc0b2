// Draws the engine's frames with OpenGL ES 2, one call for each run of quads.
#pragma once

#include "engine/platform/Platform.h"
#include "host/video/Window.h"

namespace host {

/// One for a window, which must outlive it. Its GL objects go with the window's context.
class Renderer : public engine::GraphicsDevice {
public:
    explicit Renderer(const Window& window);

    std::optional<engine::Image> decode(const std::string& path) override;
    engine::TextureId createTexture(const engine::Image& image) override;
    void updateTexture(engine::TextureId texture, int left, int top, const engine::Image& patch) override;
    engine::ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) override;

    /// Draws the frame as large as it fits the window, between black bars.
    void draw(const engine::DrawList& frame);
    /// Waits until all that was asked for has been drawn.
    void finish();
    /// What has been drawn and not yet presented.
    engine::Image readPixels() const;

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
        engine::Size projectedSize{};
    };

    void apply(const engine::DrawState& state, engine::Size visibleSize);
    void useProgram(engine::ProgramId id, engine::Size visibleSize);
    void setScissor(const std::optional<engine::Rect>& area, engine::Size visibleSize);
    void drawQuads(std::uint32_t first, std::uint32_t count);
    void pointAtPage(std::uint32_t page);

    const Window& window_;
    std::vector<Program> programs_; ///< by ProgramId
    engine::ProgramId thresholdProgram_ = 0;
    int thresholdUniform_ = -1;
    engine::Rect viewport_;  ///< in pixels
    std::uint32_t page_ = 0; ///< the stretch of the vertices that 16-bit indices reach
};

} // namespace host
