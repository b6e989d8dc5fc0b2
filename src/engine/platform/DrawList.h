// One frame as the host draws it: quads in design units, in runs that share their state.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;
using ProgramId = std::uint32_t;

/// Draws texel times vertex colour.
inline constexpr ProgramId StandardProgram = 0;

struct Vertex {
    Vec2 position;
    Vec2 uv;     ///< (0, 0) is the picture's top left corner
    Color color; ///< premultiplied; an alpha of 0 makes the quad additive, so both kinds share a run
};

enum class Paint : std::uint8_t {
    Blend,        ///< source + destination x (1 - source alpha)
    Replace,      ///< for opaque quads, which need no blending
    RaiseStencil, ///< no colour; the stencil value goes up by one
    LowerStencil, ///< no colour; the stencil value goes down by one
};

struct DrawState {
    TextureId texture = 0;
    ProgramId program = StandardProgram;
    Paint paint = Paint::Blend;
    std::uint8_t stencil = 0;    ///< only pixels with this stencil value are touched; colour at 0 needs no test
    float alphaThreshold = 0;    ///< above 0, texels with no more alpha than this leave the stencil alone
    std::optional<Rect> scissor; ///< in design units

    bool operator==(const DrawState&) const = default;
};

struct DrawRun {
    DrawState state;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// The screen starts black, and the stencil at 0.
struct DrawList {
    Size visibleSize;
    std::vector<Vertex> vertices; ///< four to a quad, in order around it
    std::vector<DrawRun> runs;
};

} // namespace engine
