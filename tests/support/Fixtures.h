// GoogleTest fixtures on the headless host, whose members a test calls directly.
#pragma once

#include "support/HeadlessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace engine

namespace support {

/// For EXPECT_THAT.
testing::Matcher<Vec2> isNear(Vec2 point, float tolerance = 0.01f);
testing::Matcher<Color> isNear(Color color, int tolerance = 2);

/// Matches a callable that throws a DataError which names the file.
inline auto throwsDataError(const std::string& file) {
    return testing::ThrowsMessage<DataError>(testing::HasSubstr(file));
}

/// Has the baked assets, and launches nothing. The test fails on a leak, and on a warning or an error that it has not
/// taken away with `takeProblems`.
class HostFixture : public testing::Test, public virtual HeadlessHost {
protected:
    ~HostFixture() override;

    Scene* scene() const { return runningScene(); }
};

/// Starts in an empty scene, with no assets but those that the test writes or borrows.
class EngineFixture : public HostFixture {
protected:
    explicit EngineFixture(bool render = false);
    ~EngineFixture() override { quit(); }

    void writeImage(std::string_view name, const Image& image) const;
    void writePicture(std::string_view name, Size size, Color color = White) const;
    /// Makes a baked file or folder available under its own name.
    void borrowAsset(std::string_view name) const;

    const TemporaryFolder assets;
};

/// The same with the real renderer.
class RenderFixture : public EngineFixture {
protected:
    RenderFixture() : EngineFixture(true) {}

    /// Draws the scene, and reads the pixel at a point in design units.
    Color colorAt(Vec2 point);
};

} // namespace support
