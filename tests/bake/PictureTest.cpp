/*
 * Checks what the additions to SVG draw and what is recorded about the finished pictures. The
 * drawing tests render a source in memory and look at its pixels or its drawn area. The last test
 * bakes sheets, an atlas and a font to disk and compares the text written beside the textures.
 */
#include "Baking.h"

namespace bake {
namespace {

// Pixels hold alpha, red, green and blue from the highest byte down.
constexpr uint32_t Red = 0xffff0000, Blue = 0xff0000ff;
using Pixels = std::vector<uint32_t>;

TEST_F(Baking, AdditionsDrawWhatTheyStandFor) {
    // The dot takes its fill from the gradient its class names, and that gradient from tint, so
    // each use can colour it anew.
    write("art/shared.svg", R"(<svg><linearGradient id="paint"><stop stop-color="{{tint}}"/></linearGradient>
        <linearGradient id="ink"><stop stop-color="red"/></linearGradient>
        <rect id="dot" width="1" height="1" class="paint"/></svg>)");
    // The view begins at x = -2, so pixel 0 lies there. In the second case k runs from -2 to 1 and
    // data-if drops 0, which leaves red at pixels 0 and 1, a gap, and blue at 3. In the third the
    // drawing's own ink wins over the shared red one.
    const std::pair<std::string, Pixels> cases[] = {
        {R"svg(<use href="#dot" data-with="tint=red" transform="translate(1)" data-mirror=""/>)svg", {Red, 0, 0, Red}},
        {R"(<use xlink:href="#dot" data-repeat="k=-2..1" data-if="k" x="{{k}}" data-with="tint={{k<0 ? red : blue}}"/>)",
         {Red, Red, 0, Blue}},
        {R"(<rect width="1" height="1" class="ink"/><linearGradient id="ink"><stop stop-color="blue"/></linearGradient>)",
         {0, 0, Blue, 0}},
        {R"(<rect width="1" height="1" class="own1"/><linearGradient id="own{{k}}" data-repeat="k=0..1">
            <stop stop-color="{{pick(k, red, blue)}}"/></linearGradient>)",
         {0, 0, Blue, 0}},
    };
    for (const auto& [drawing, pixels] : cases)
        EXPECT_EQ(render(R"(<svg viewBox="-2 0 4 1">)" + drawing + "</svg>")[0].pixels, pixels) << drawing;
}

TEST_F(Baking, AStraightLineKeepsItsBlur) {
    // A level line has a bounding box without height, from which a relative filter region would
    // come out empty. The stroke covers y from 19 to 21, so colour at y = 26 can come only from
    // the blur.
    const Image line =
        render(R"(<svg width="40" height="40"><filter id="haze"><feGaussianBlur stdDeviation="4"/></filter>
        <path class="haze" stroke="red" stroke-width="2" d="M5 20h30"/></svg>)")[0];
    EXPECT_NE(line.at(20, 26), 0u);
}

TEST_F(Baking, TextsComeInEachLanguageAndShrinkToFit) {
    write("texts/ui/words.txt", "go\n  all: Go\n  pl: Naprzód, naprzód\n");
    const auto images = render(R"(<svg><svg id="go_%s" data-languages="" width="400" height="60">
        <text x="200" y="45" font-size="40" text-anchor="middle" data-fit="120">{{TEXT ui:go}}</text></svg></svg>)");
    ASSERT_EQ(images.size(), Languages.size());
    // The short text must stay below the fitting width, not be stretched to it. The long one
    // shrinks to 120 around x = 200, so it starts at 200 - 60 = 140.
    EXPECT_LT(images[0].drawnArea().width, 80);
    EXPECT_NEAR(images[6].drawnArea().width, 120, 5);
    EXPECT_NEAR(images[6].drawnArea().x, 140, 4);
}

TEST_F(Baking, StitchedNoiseTilesWhetherSoftOrNot) {
    const auto images = render(R"(<svg><filter id="mist" x="0" y="0" width="1" height="1">
        <feTurbulence type="fractalNoise" baseFrequency=".02" numOctaves="2" stitchTiles="stitch"/></filter>
        <svg id="sharp" width="96" height="128"><rect width="96" height="128" class="mist"/></svg>
        <svg id="soft" width="96" height="128"><g data-soft="4"><rect width="96" height="128" class="mist"/></g></svg>
        </svg>)");
    for (const Image& image : images) {
        EXPECT_TRUE(image.tilesVertically());
        // Cutting 128 rows to 100 breaks the seam, which proves that the check can fail. The alpha
        // compared next must be nearly the same with and without softening.
        EXPECT_FALSE(image.cropped({0, 0, 96, 100}).tilesVertically());
        EXPECT_NEAR(image.at(40, 60) >> 24, images[0].at(40, 60) >> 24, 4);
    }
}

TEST_F(Baking, SheetsAtlasesAndFontsRecordWhereTheirPicturesLie) {
    // In a view of 30 by 40 from (-10, -20), the shape lies 5 across and 20 down and measures 4 by
    // 6.
    const std::string box = R"(viewBox="-10 -20 30 40"><rect x="-5" width="4" height="6"/></svg>)";
    write("sheets/enemy/small/%d.svg", R"(<svg data-frames="1..2" )" + box);
    write("spine/boss/b.atlas.svg", R"(<svg><svg id="wing" data-page="2" )" + box + "</svg>");
    write("fonts/score.svg", R"(<svg data-glyphs="×" data-advance="22" )" + box);
    ASSERT_EQ(bake().failures, std::vector<std::string>());

    // With a pixel of margin the shape takes 6 by 8 at (1, 1) in the sheet, and its offset in the
    // full picture is 5 - 1 = 4 and 20 - 1 = 19.
    EXPECT_TRUE(contains(asset("enemy.plist"), "<key>small/2.png</key>\n      <string>1 1 6 8 4 19 30 40<"));
    // The trimmed region starts at (-6, -1) in the view, so the drawing's origin lies at (6, 1)
    // within it.
    EXPECT_EQ(asset("spine/boss/b.atlas"),
              R"({"pages":[{"file":"b2.png","regions":{"wing":{"rect":[1,1,6,8],"origin":[6.0,1.0]}}}]})");
    // A glyph keeps its whole 30 by 40 view, untrimmed.
    EXPECT_EQ(asset("bmfont/score.fnt"),
              R"({"texture":"score.png","height":40,"glyphs":{"×":{"rect":[1,1,30,40],"advance":22}}})");
    for (const char* texture : {"enemy.png", "spine/boss/b2.png", "bmfont/score.png"})
        EXPECT_TRUE(asset(texture).starts_with("\x89PNG"));
}

} // namespace
} // namespace bake
