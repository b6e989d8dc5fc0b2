/*
 * Plays a frame's list of runs through OpenGL ES 2. Each draw clears the window, fits the viewport
 * into it, uploads all the vertices at once, and then sets the state and issues indexed quads run
 * by run. One vertex buffer and one index buffer stay bound from the constructor on, and the later
 * calls rely on that. Lists too long for 16-bit indices are drawn in pages, by moving the
 * attribute pointers. Programs sit in a table, and each remembers the picture size its projection
 * was last set for.
 */
#include "host/video/Renderer.h"

#include "host/video/ImageFiles.h"
#include "host/video/Letterbox.h"
#include "host/video/Shaders.h"

#include <GLES2/gl2.h>

namespace host {

using namespace engine;

namespace {

// A GLushort can number 65536 vertices and a quad takes four, so a page holds 16384 quads.
constexpr std::uint32_t QuadsPerPage = 65536 / 4;

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    // Both triangles of a quad share the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5, 6,
    // 4, 6, 7, and the last quad, 16383, ends at 65535, the highest index that fits.
    for (std::uint32_t quad = 0; quad < QuadsPerPage; ++quad)
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

// While a buffer is bound, GL takes these pointer arguments as byte offsets into it.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

bool changesStencil(const DrawState& state) {
    return state.paint == Paint::RaiseStencil || state.paint == Paint::LowerStencil;
}

// Mask runs write no colour and change the stencil only where it equals the run's level. Raising
// at level 0 turns 0 into 1, content at level 1 is then drawn only there, and lowering at level 1
// restores 0. Coloured runs at level 0 skip the test.
void setPaint(const DrawState& state) {
    const bool colored = !changesStencil(state);
    const GLenum change = state.paint == Paint::RaiseStencil ? GL_INCR : GL_DECR;
    enable(GL_BLEND, state.paint == Paint::Blend);
    enable(GL_STENCIL_TEST, !colored || state.stencil > 0);
    glColorMask(colored, colored, colored, colored);
    glStencilFunc(GL_EQUAL, state.stencil, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, colored ? GL_KEEP : change);
}

void clearFor(const DrawList& frame) {
    // Depth and stencil share their words, so clearing both is cheaper than clearing one.
    const bool masks = std::ranges::any_of(frame.runs, changesStencil, &DrawRun::state);
    // glClear obeys the scissor and the colour mask, which the previous frame's last run may have
    // left narrowed, so both are opened first.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

} // namespace

// The standard program takes id 0 and the threshold program id 1, so the ids handed out to callers
// begin at 2.
Renderer::Renderer(const Window& window) : window_(window) {
    Renderer::createProgram(StandardVertexShader, StandardFragmentShader);
    thresholdProgram_ = Renderer::createProgram(StandardVertexShader, ThresholdFragmentShader);
    thresholdUniform_ = glGetUniformLocation(programs_[thresholdProgram_].name, "u_threshold");

    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadQuadIndices();
    for (const Attribute attribute : {PositionAttribute, TexCoordAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    // Attribute pointers attach to the array buffer bound at the time, so this must come after the
    // binding above.
    pointAtPage(0);

    glDisable(GL_DITHER);
    // Colours are premultiplied: the source is added whole to what the destination keeps after its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

std::optional<Image> Renderer::decode(const std::string& path) {
    return loadImage(path);
}

TextureId Renderer::createTexture(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // With no mipmaps and with clamped edges, ES 2 accepts textures whose sides are not powers of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return texture;
}

void Renderer::updateTexture(TextureId texture, int left, int top, const Image& patch) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
}

ProgramId Renderer::createProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint name = linkProgram(vertexSource, fragmentSource);
    programs_.push_back({name, glGetUniformLocation(name, "u_projection")});
    return static_cast<ProgramId>(programs_.size() - 1);
}

void Renderer::draw(const DrawList& frame) {
    clearFor(frame);
    // An empty frame still leaves the window cleared to black.
    if (frame.runs.empty())
        return;
    viewport_ = letterbox(frame.visibleSize, window_.pixelSize());
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // This replaces the buffer's storage but not its name, so the attribute pointers stay valid
    // from frame to frame.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(frame.vertices) * sizeof(Vertex), frame.vertices.data(), GL_STREAM_DRAW);
    for (const DrawRun& run : frame.runs) {
        apply(run.state, frame.visibleSize);
        drawQuads(run.firstQuad, run.quadCount);
    }
}

void Renderer::finish() {
    glFinish();
}

// Reads the whole window, bars included, and then turns it over by swapping rows from both ends.
// Of five rows, 0 trades with 4 and 1 with 3, and the middle one stays.
Image Renderer::readPixels() const {
    const Size size = window_.pixelSize();
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}, true};
    const std::ptrdiff_t row = image.width * 4;
    image.pixels.resize(row * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - row; top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
    return image;
}

void Renderer::apply(const DrawState& state, Size visibleSize) {
    // A mask run with a threshold gives up its own program for the one that discards, since
    // discarded texels leave the stencil as it was. The uniform is set after useProgram because
    // glUniform1f acts on the current program.
    const bool discards = changesStencil(state) && state.alphaThreshold > 0;
    useProgram(discards ? thresholdProgram_ : state.program, visibleSize);
    if (discards)
        glUniform1f(thresholdUniform_, state.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    setPaint(state);
    setScissor(state.scissor, visibleSize);
}

void Renderer::useProgram(ProgramId id, Size visibleSize) {
    Program& program = programs_.at(id);
    glUseProgram(program.name);
    // Uniforms belong to their program and outlast a switch to another, so the matrix is sent
    // again only when the size differs.
    if (program.projectedSize == visibleSize)
        return;
    program.projectedSize = visibleSize;
    // Stored by columns, it maps 0 to width onto -1 to 1, and height likewise. At width 720, x =
    // 360 gives 360 * 2 / 720 - 1 = 0.
    const GLfloat columns[4][4] = {
        {2 / visibleSize.width, 0, 0, 0}, {0, 2 / visibleSize.height, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, columns[0]);
}

void Renderer::setScissor(const std::optional<Rect>& area, Size visibleSize) {
    enable(GL_SCISSOR_TEST, area.has_value());
    if (!area)
        return;
    const Vec2 scale{viewport_.width / visibleSize.width, viewport_.height / visibleSize.height};
    const Rect pixels = Transform::from(viewport_.origin(), 0, scale).apply(*area);
    // Edges are rounded, not the size, so areas that share an edge neither overlap nor leave a
    // gap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    const long left = std::lround(pixels.x), bottom = std::lround(pixels.y);
    glScissor(left, bottom, std::lround(pixels.right()) - left, std::lround(pixels.top()) - bottom);
}

void Renderer::drawQuads(std::uint32_t first, std::uint32_t count) {
    // A run may cross pages. From quad 16000, a count of 1000 draws 384 quads at the end of page 0
    // and 616 at the start of page 1.
    while (count > 0) {
        if (first / QuadsPerPage != page_)
            pointAtPage(first / QuadsPerPage);
        const std::uint32_t start = first % QuadsPerPage;
        const std::uint32_t quads = std::min(count, QuadsPerPage - start);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, bufferOffset(start * 6 * sizeof(GLushort)));
        first += quads;
        count -= quads;
    }
}

void Renderer::pointAtPage(std::uint32_t page) {
    page_ = page;
    const auto point = [page](Attribute attribute, GLint parts, GLenum type, std::size_t offset) {
        // The types other than float are normalised, so colour bytes from 0 to 255 reach the
        // shader as 0 to 1.
        glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(Vertex),
                              bufferOffset(page * QuadsPerPage * 4 * sizeof(Vertex) + offset));
    };
    point(PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    point(TexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace host
