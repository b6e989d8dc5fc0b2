/*
 * Holds the sources of the renderer's shaders and builds GL programs from a vertex and a fragment
 * source. Both shaders are compiled and attached, the attributes get their fixed places, and the
 * program is linked. The status is read after each compilation and after the link, and a failure
 * deletes the program and throws the first line of its log.
 */
#include "host/video/Shaders.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <stdexcept>

namespace host {

// The renderer supplies two floats for a_position. GL fills in z = 0 and w = 1, and that w lets
// the matrix's last column shift the point.
const char* const StandardVertexShader = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Full precision throughout: software GL converts to half floats and back for anything less.
const char* const StandardFragmentShader = R"(
precision highp float;
uniform highp sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// A discarded fragment never reaches the stencil operation, so a mask takes the shape of the
// texels above the threshold.
const char* const ThresholdFragmentShader = R"(
precision highp float;
uniform highp sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold)
        discard;
    gl_FragColor = vec4(0.0);
})";

namespace {

/// The first line of the object's log when the step failed, and else nothing.
std::string complaint(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus,
                      decltype(glGetShaderInfoLog) getLog) {
    // Shaders and programs share this code, as their GL query functions have the same signatures.
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded)
        return {};
    char log[512] = "";
    getLog(object, sizeof log, nullptr, log);
    return "the shader does not compile: " + std::string(log, std::strcspn(log, "\n"));
}

std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lasts while it is attached
    return complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

unsigned linkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    const auto check = [program](const std::string& fault) {
        if (fault.empty())
            return;
        // The attached shaders are already marked for deletion, so they go with the program.
        glDeleteProgram(program);
        throw std::runtime_error(fault);
    };
    check(attachShader(program, GL_VERTEX_SHADER, vertexSource));
    check(attachShader(program, GL_FRAGMENT_SHADER, fragmentSource));
    // Locations take effect at the next link, so they are bound before it. Sharing them among
    // programs lets the renderer switch programs without setting its pointers again.
    glBindAttribLocation(program, PositionAttribute, "a_position");
    glBindAttribLocation(program, TexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, ColorAttribute, "a_color");
    glLinkProgram(program);
    check(complaint(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog));
    return program;
}

} // namespace host
