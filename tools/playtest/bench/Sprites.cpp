// What the scene graph and the renderer cost, over drawing the same quads by hand.
#include "Commands.h"
#include "Trial.h"
#include "bench/Samples.h"
#include "host/video/ImageFiles.h"
#include "host/video/Shaders.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace playtest {
namespace {

// BareLoop's highest index is 4 * SpriteCount + 3, here 8003. It has to fit a GLushort, so the
// count cannot go beyond 16383.
constexpr int SpriteCount = 2000;
constexpr int SpriteSide = 48;
constexpr int WarmUpFrames = 20;
constexpr int MeasuredFrames = 300;

struct Motion {
    Vec2 position;
    Vec2 velocity;
    float spin = 0;
    float rotation = 0;

    // The turn comes after the step, so a sprite may stand up to one step outside the field. The
    // next step, equally long, takes it back.
    void advance(Size field) {
        position += velocity * TickSeconds;
        rotation += spin * TickSeconds;
        if (position.x < 0 || position.x > field.width)
            velocity.x = -velocity.x;
        if (position.y < 0 || position.y > field.height)
            velocity.y = -velocity.y;
    }
};

std::vector<Motion> randomMotions(Size field) {
    std::vector<Motion> motions;
    for (int i = 0; i < SpriteCount; ++i)
        motions.push_back({{randomFloat(0, field.width), randomFloat(0, field.height)},
                           {randomFloat(-200, 200), randomFloat(-200, 200)},
                           randomFloat(-180, 180)});
    return motions;
}

/// A gradient, either filling the picture or cut to a disc.
Image gradient(int width, int height, bool disc) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Tests the pixel's centre in doubled coordinates, which keeps them whole. With a side
            // of 48, pixel (0, 0) becomes (-47, -47), about 66 from the middle, and is cut; (23,
            // 23) becomes (-1, -1) and stays. The radius comes from the width alone, so a disc
            // needs a square picture.
            const bool shown = !disc || Vec2(2 * x + 1 - width, 2 * y + 1 - height).length() < width;
            // Cut pixels are 0 in colour as well as alpha: BareLoop's blending adds colour
            // unscaled, so what was left there would show.
            for (const int channel : {255 * x / width, 255 * y / height, 160, 255})
                image.pixels.push_back(shown ? channel : 0);
        }
    }
    return image;
}

class Mover : public Sprite {
public:
    Mover(std::string_view picture, Motion motion) : Sprite(picture), motion_(motion) { scheduleUpdate(); }

    void update(float) override {
        // The field is the parent's content size, so a Mover needs a parent by its first update.
        motion_.advance(getParent()->getContentSize());
        setPosition(motion_.position);
        setRotation(motion_.rotation);
    }

private:
    Motion motion_;
};

/// The least that draws the same frame: two calls, with the renderer's shaders, in the current context.
class BareLoop {
public:
    // Calls GL from the initialisers on, so the context to draw in must already be current.
    BareLoop(Size field, std::vector<Motion> motions, const Image& backdrop, const Image& sprite)
        : field_(field), motions_(std::move(motions)), vertices_(4 * (SpriteCount + 1)), backdrop_(upload(backdrop)),
          sprite_(upload(sprite)) {
        const GLuint program = host::linkProgram(host::StandardVertexShader, host::StandardFragmentShader);
        // Column by column: x from 0 to width becomes -1 to 1, and y likewise with the height.
        const GLfloat projection[] = {2 / field.width, 0, 0, 0, 0, 2 / field.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection);
        // No buffer object is bound here, so GL keeps these addresses and reads the vertices at
        // each draw. That is why vertices_ has its full size from the start; it must not
        // reallocate.
        glVertexAttribPointer(host::PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
        glVertexAttribPointer(host::TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].uv);
        glVertexAttribPointer(host::ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
        for (const GLuint attribute : {host::PositionAttribute, host::TexCoordAttribute, host::ColorAttribute})
            glEnableVertexAttribArray(attribute);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);

        // Two triangles share corners 0 and 2: quad 1 gives 4, 5, 6, 4, 6, 7. Quad 0 is the
        // backdrop, and the sprites follow from 1.
        for (int quad = 0; quad <= SpriteCount; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices_.push_back(4 * quad + corner);
        place(0, field.center(), {field.width / 2, 0}, {0, field.height / 2});
    }

    void drawNextFrame() {
        for (int quad = 1; Motion & motion : motions_) {
            motion.advance(field_);
            // Half the width along the sprite's own x axis. Swapping the parts and negating one
            // makes a quarter turn for the height: (24, 0) gives (0, 24).
            const Vec2 across = Vec2::fromDegrees(-motion.rotation) * (SpriteSide / 2);
            place(quad++, motion.position, across, {-across.y, across.x});
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // The backdrop is opaque, so it needs no blending. The sprites do, for their clear
        // corners.
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, backdrop_);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, &indices_[0]);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, sprite_);
        glDrawElements(GL_TRIANGLES, 6 * SpriteCount, GL_UNSIGNED_SHORT, &indices_[6]);
        // Waits for the drawing itself, so that the measured time covers more than issuing the
        // calls.
        glFinish();
    }

private:
    static GLuint upload(const Image& image) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default filter wants mipmaps, and only level 0 is uploaded. OpenGL ES 2 also demands
        // clamping for sides that are not powers of two, such as 48.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        return texture;
    }

    void place(int quad, Vec2 center, Vec2 across, Vec2 up) {
        // Counterclockwise from the lower left. The image's first row is its top, so v is 1 at the
        // bottom.
        Vertex* corners = &vertices_[4 * quad];
        corners[0] = {center - across - up, {0, 1}, White};
        corners[1] = {center + across - up, {1, 1}, White};
        corners[2] = {center + across + up, {1, 0}, White};
        corners[3] = {center - across + up, {0, 0}, White};
    }

    Size field_;
    std::vector<Motion> motions_;
    std::vector<Vertex> vertices_;
    std::vector<GLushort> indices_;
    GLuint backdrop_;
    GLuint sprite_;
};

/// Returns what makes the current GL context current again.
auto rememberContext() {
    return [window = SDL_GL_GetCurrentWindow(), context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window, context);
    };
}

} // namespace

void benchSprites(const HostSettings& settings, Report& report) {
    const TemporaryFolder assets;
    Trial trial(rendered(settings), report);
    trial.settings.assetFolder = assets.path();
    trial.launchEmpty();
    // Must be taken before bareWindow exists, which brings a context of its own.
    const auto useSceneContext = rememberContext();

    const Size field = visibleSize();
    const std::vector<Motion> motions = randomMotions(field);
    const Image backdrop = gradient(static_cast<int>(field.width), static_cast<int>(field.height), false);
    const Image sprite = gradient(SpriteSide, SpriteSide, true);
    host::savePng(backdrop, assets.prepare("backdrop.png"));
    host::savePng(sprite, assets.prepare("sprite.png"));
    runningScene()->add<Sprite>({.at = field.center()}, "backdrop.png");
    for (const Motion& motion : motions)
        runningScene()->add<Mover>({}, "sprite.png", motion);

    const host::Window bareWindow(settings.size);
    const auto useBareContext = rememberContext();
    BareLoop bareLoop(field, motions, backdrop, sprite);

    // The two take turns, so that whatever else the machine does slows both alike.
    Samples scene, bare;
    // Frames -20 to -1 run in full, but their samples are dropped at frame 0, which leaves 300 for
    // each side. Switching contexts stays outside both times.
    for (int frame = -WarmUpFrames; frame < MeasuredFrames; ++frame) {
        if (frame == 0)
            scene = bare = {};
        useSceneContext();
        scene.time([&] {
            trial.tick();
            trial.renderer().draw(trial.frame());
            trial.renderer().finish();
        });
        useBareContext();
        bare.time([&] { bareLoop.drawNextFrame(); });
    }
    report.add("scene_ms", scene.quantile(0.5));
    report.add("bare_ms", bare.quantile(0.5));
}

} // namespace playtest
