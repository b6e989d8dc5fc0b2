// A graphics device for runs that never draw: it learns a picture's size from the file's header and decodes nothing.
#pragma once

#include "engine/platform/Platform.h"

namespace support {

class BlindGraphics : public engine::GraphicsDevice {
public:
    int uploads = 0; ///< textures made and patches sent

    std::optional<engine::Image> decode(const std::string& path) override;
    engine::TextureId createTexture(const engine::Image&) override { return ++uploads; }
    void updateTexture(engine::TextureId, int, int, const engine::Image&) override { ++uploads; }
    engine::ProgramId createProgram(const std::string&, const std::string&) override { return ++programs_; }

private:
    engine::ProgramId programs_ = engine::StandardProgram;
};

} // namespace support
