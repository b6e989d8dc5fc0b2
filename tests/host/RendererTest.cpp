/*
 * Draws small scenes with the real renderer and compares single pixels. Tests but the last add
 * nodes to the scene and call colorAt, which captures a fresh frame, so a node can change between
 * two checks. The last one hands the renderer a picture of its own and also checks the letterbox
 * arithmetic for touches and screen shapes.
 */
#include "host/video/Letterbox.h"
#include "support/Fixtures.h"

namespace support {
namespace {

constexpr Color Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

class Rendering : public RenderFixture {
protected:
    static ColorLayer* addBox(Node* parent, Color color, const Rect& box, int z = 0) {
        return parent->add<ColorLayer>({.at = box.origin(), .z = z}, color, box.size());
    }
    static ClippingNode* addClip(Node* parent, const Rect& opening, int copies, bool inverted = false) {
        const auto stencil = create<DrawNode>();
        for (int copy = 0; copy < copies; ++copy)
            stencil->drawRect(opening);
        auto* clip = parent->add<ClippingNode>({}, stencil);
        clip->setInverted(inverted);
        return clip;
    }
};

TEST_F(Rendering, PicturesStandUprightAndMirror) {
    // Rows run from the top: red and green, then blue and white. Scaled by 100 the picture covers
    // 0 to 200. Mirrored, green is top left, and a clockwise quarter turn takes it to the top
    // right.
    writeImage("corners.png", {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
    auto* sprite = scene()->add<Sprite>({.at = {100, 100}, .scale = 100}, "corners.png");
    EXPECT_EQ(colorAt({10, 190}), Red);
    EXPECT_EQ(colorAt({10, 10}), Blue);
    EXPECT_EQ(colorAt({210, 190}), Black);
    sprite->setFlippedX(true);
    EXPECT_EQ(colorAt({10, 190}), Green);
    sprite->setRotation(90);
    EXPECT_EQ(colorAt({190, 190}), Green);
}

TEST_F(Rendering, NormalAndAdditiveBlendingShareARun) {
    writePicture("glass.png", {20, 20}, {200, 0, 0, 128});
    scene()->add<ColorLayer>({}, Color{100, 100, 100});
    scene()->add<Sprite>({.at = {50, 50}}, "glass.png");
    scene()->add<Sprite>({.at = {100, 50}}, "glass.png")->setAdditive(true);
    auto* faded = scene()->add<Sprite>({.at = {150, 50}}, "glass.png");
    faded->setAdditive(true);
    faded->setOpacity(128);

    // The glass adds 200 * 128 / 255, about 100 red. Normal blending also halves the background to
    // 50, which gives 150, 50, 50. Additive blending keeps the 100, and half opacity adds just 50
    // to it.
    EXPECT_THAT(colorAt({50, 50}), isNear(Color{150, 50, 50}));
    EXPECT_THAT(colorAt({100, 50}), isNear(Color{200, 100, 100}));
    EXPECT_THAT(colorAt({150, 50}), isNear(Color{150, 100, 100}));
    EXPECT_EQ(frame().runs.size(), 2u);
}

TEST_F(Rendering, ClipsNestAndInvertAndLeaveNoTrace) {
    // The outer clip spans 100 to 400, and the inverted one leaves a hole of 200 to 600 by 200 to
    // 300. So (250, 250) is in the hole, and (500, 350) is outside the outer clip. Green covers
    // the hole from x 350 to 400. The blue clip ends at y 150, so (120, 180) stays red.
    const std::pair<Vec2, Color> expected[] = {
        {{180, 180}, Red},   {{250, 250}, Black}, {{500, 250}, Black}, {{500, 350}, Black},
        {{375, 250}, Green}, {{50, 50}, Blue},    {{120, 120}, Blue},  {{120, 180}, Red},
    };
    // A lone rectangle is clipped by the scissor, and anything more by the stencil.
    for (const int copies : {1, 2}) {
        scene()->removeAllChildren();
        auto* outer = addClip(scene(), {100, 100, 300, 300}, copies);
        addClip(outer, {200, 200, 400, 100}, copies, true)->add<ColorLayer>({}, Red);
        addBox(outer, Green, {350, 0, 200, 500});
        addBox(addClip(scene(), {0, 0, 720, 150}, copies), Blue, {0, 0, 150, 500});

        EXPECT_EQ(frame().runs.back().state.scissor.has_value(), copies == 1);
        for (const auto& [point, color] : expected)
            EXPECT_EQ(colorAt(point), color) << testing::PrintToString(point) << " with " << copies;
    }
}

TEST_F(Rendering, AnAlphaThresholdClipsToThePicturesShape) {
    writeImage("half.png", {2, 1, {255, 255, 255, 255, 255, 255, 255, 0}});
    const auto stencil = create<Sprite>("half.png");
    stencil->setPosition({100, 50});
    stencil->setScale(100);
    auto* clip = scene()->add<ClippingNode>({}, stencil);
    clip->add<ColorLayer>({}, Red);
    // The right half has alpha 0 but still lets red through until a threshold is set.
    EXPECT_EQ(colorAt({180, 50}), Red);
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(colorAt({20, 50}), Red);
    EXPECT_EQ(colorAt({180, 50}), Black);
}

TEST_F(Rendering, OrderFollowsZAndAGlobalZLiftsDescendants) {
    const Rect box{0, 0, 100, 100};
    auto* parent = addBox(scene(), Red, box);
    auto* child = addBox(parent, Green, box, -1);
    EXPECT_EQ(colorAt({50, 50}), Red);
    child->setZOrder(0);
    EXPECT_EQ(colorAt({50, 50}), Green);
    addBox(scene(), Blue, box);
    EXPECT_EQ(colorAt({50, 50}), Blue);
    // Global z outranks the order of siblings: the child shares the parent's 2 and rises over blue
    // with it. With a 1 of its own it falls behind the parent.
    parent->setGlobalZ(2);
    EXPECT_EQ(colorAt({50, 50}), Green);
    child->setGlobalZ(1);
    EXPECT_EQ(colorAt({50, 50}), Red);
}

TEST_F(Rendering, ACustomProgramColorsOnlyItsSpriteAndABrokenOneIsReported) {
    assets.write("swap.vsh", R"(
        uniform mat4 u_projection; attribute vec4 a_position; attribute vec2 a_texCoord; varying vec2 uv;
        void main() { gl_Position = u_projection * a_position; uv = a_texCoord; })");
    assets.write("swap.fsh", R"(
        precision mediump float; uniform sampler2D u_texture; varying vec2 uv;
        void main() { gl_FragColor = texture2D(u_texture, uv).bgra; })");
    assets.write("broken.fsh", "void main() {");
    writePicture("red.png", {20, 20}, Red);
    scene()->add<Sprite>({.at = {50, 50}}, "red.png")->setProgram(loadProgram("swap.vsh", "swap.fsh"));
    scene()->add<Sprite>({.at = {100, 50}}, "red.png")->setProgram(loadProgram("swap.vsh", "broken.fsh"));

    EXPECT_EQ(colorAt({50, 50}), Blue);
    EXPECT_EQ(colorAt({100, 50}), Red);
    // Takes the expected report away, because the fixture fails a test that leaves a problem
    // behind.
    EXPECT_EQ(takeProblems("broken.fsh"), 1);
}

TEST_F(Rendering, ARunMayBeLongerThanItsIndicesReach) {
    auto* dots = scene()->add<DrawNode>();
    // With four corners each these make 80000 vertices, more than the 65536 that 16-bit indices
    // can address. That limit comes at dot 16384, so (199, 94), dot 18999, and (199, 99), dot
    // 19999, lie beyond it.
    for (int dot = 0; dot < 20000; ++dot)
        dots->drawRect({dot % 200, dot / 200, 1, 1}, dot < 19000 ? Red : Green);
    EXPECT_EQ(colorAt({0, 0}), Red);
    EXPECT_EQ(colorAt({199, 94}), Red);
    EXPECT_EQ(colorAt({199, 99}), Green);
}

TEST_F(Rendering, AnotherShapeIsLetterboxedAndScissorsAndTouchesFollow) {
    const Size picture{100, 100};
    const DrawState leftHalf{.texture = whitePicture().texture->id, .scissor = Rect{0, 0, 50, 100}};
    // The quad is twice as high as the picture, so it would spill over a bar if nothing cut it. On
    // 720 by 1280 pixels the picture is scaled by 7.2 and starts at row (1280 - 720) / 2 = 280,
    // and the scissor's edge at 50 falls on column 360.
    renderer().draw({picture,
                     {{{0, 0}, {}, Red}, {{100, 0}, {}, Red}, {{100, 200}, {}, Red}, {{0, 200}, {}, Red}},
                     {{leftHalf, 0, 1}}});
    const Image screen = renderer().readPixels();
    const auto isRed = [&](int x, int y) { return screen.pixels[4 * (y * screen.width + x)] == 255; };

    EXPECT_TRUE(isRed(0, 280) && isRed(359, 999));
    EXPECT_FALSE(isRed(0, 279) || isRed(360, 999) || isRed(359, 1000));
    EXPECT_THAT(host::toPicture({360, 280}, picture, settings.size), isNear(Vec2{50, 100}));
    // The widest shape is 3:4, as 1080 * 3 / 4 = 810, and the tallest 9:20, as 450 * 20 / 9 =
    // 1000.
    EXPECT_EQ(host::playableShape({1920, 1080}), Size(810, 1080));
    EXPECT_EQ(host::playableShape({450, 2000}), Size(450, 1000));
}

} // namespace
} // namespace support
