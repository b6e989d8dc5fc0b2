/*
 * Implements the GoogleTest fixtures: readable values in failure messages, comparison with a
 * tolerance, image files in a test's own asset folder and reading a pixel back. EngineFixture
 * launches from its constructor, so the settings are filled in just before, and HostFixture checks
 * the problems once the engine has quit.
 */
#include "support/Fixtures.h"

#include "host/video/ImageFiles.h"

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << fmt::format("{}x{}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace engine

namespace support {
namespace {

float difference(Vec2 a, Vec2 b) {
    return a.distance(b);
}

int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The overloads of difference pick the measure: distance for points, the largest channel gap for
// colors, so a tolerance of 2 lets each channel be off by 2.
MATCHER_P2(Within, tolerance, expected, "") {
    return difference(arg, expected) <= tolerance;
}

} // namespace

testing::Matcher<Vec2> isNear(Vec2 point, float tolerance) {
    return Within(tolerance, point);
}

testing::Matcher<Color> isNear(Color color, int tolerance) {
    return Within(tolerance, color);
}

HostFixture::~HostFixture() {
    // Quitting can itself report a leak, so it must come before the check. After an earlier quit
    // it does nothing.
    quit();
    EXPECT_THAT(problems, testing::IsEmpty());
}

EngineFixture::EngineFixture(bool render) {
    settings.render = render;
    settings.assetFolder = assets.path();
    launchEmpty();
}

void EngineFixture::writeImage(std::string_view name, const Image& image) const {
    host::savePng(image, assets.prepare(name));
}

void EngineFixture::writePicture(std::string_view name, Size size, Color color) const {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    for (int pixel = 0; pixel < image.width * image.height; ++pixel)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    writeImage(name, image);
}

void EngineFixture::borrowAsset(std::string_view name) const {
    std::filesystem::create_symlink(std::filesystem::path(host::assetFolder()) / name, assets.prepare(name));
}

Color RenderFixture::colorAt(Vec2 point) {
    const Image screen = capture();
    const int column = static_cast<int>(point.x * screen.width / visibleSize().width);
    // Points count upward and image rows downward: with an image and a visible size both 1280
    // high, y 190 is row 1280 - 1 - 190 = 1089. The point must lie inside the visible size.
    const int row = screen.height - 1 - static_cast<int>(point.y * screen.height / visibleSize().height);
    const std::uint8_t* pixel = &screen.pixels.at(4 * (row * screen.width + column));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

} // namespace support
