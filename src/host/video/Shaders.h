// Compiling shader programs, and the sources of the renderer's own.
#pragma once

#include <string>

namespace host {

/// Where every program finds the parts of a vertex.
enum Attribute : unsigned { PositionAttribute, TexCoordAttribute, ColorAttribute };

extern const char* const StandardVertexShader;
/// Texel times vertex colour.
extern const char* const StandardFragmentShader;
/// Discards the texels with no more alpha than u_threshold.
extern const char* const ThresholdFragmentShader;

/// Returns the GL name of the linked program. Throws std::runtime_error with the compiler's first complaint.
unsigned linkProgram(const std::string& vertexSource, const std::string& fragmentSource);

} // namespace host
