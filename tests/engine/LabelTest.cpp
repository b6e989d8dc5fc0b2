/*
 * Lays out labels and checks their measured size, the font size they settle on, and the vertices
 * and texture uploads that drawing them causes. Line breaks are judged against the size of one
 * measured word, so those checks hold whatever the font's metrics.
 */
#include "engine/ui/ui.h"
#include "support/Fixtures.h"

namespace support {
namespace {

class LabelTest : public EngineFixture {
protected:
    LabelTest() { borrowAsset("bmfont"); }

    Label* addLabel(std::string_view text) { return scene()->add<Label>({.at = {360, 640}}, text, DefaultFont, 40); }
};

TEST_F(LabelTest, ChangingANumberUploadsNothing) {
    Label* score = addLabel("0");
    score->setOutline(Black, 2);
    frame();
    const int uploads = blindGraphics.uploads;
    score->setText("1234567890");
    addLabel("42");
    // Ten outlined digits take two quads each and two plain ones take one, which makes 22 quads of
    // 4 vertices. The first label showed only a 0, yet no other digit may need an upload.
    EXPECT_EQ(frame().vertices.size(), (10u * 2 + 2) * 4);
    EXPECT_EQ(frame().runs.size(), 1u);
    EXPECT_EQ(blindGraphics.uploads, uploads);
}

TEST_F(LabelTest, BreaksLinesAtLineFeedsAndSpaces) {
    const Size word = addLabel("żółć")->getContentSize();
    EXPECT_EQ(addLabel("żółć\n\nżółć")->getContentSize(), Size(word.width, word.height * 3));
    Label* wrapped = addLabel("żółć żółć żółć");
    // This width holds two words and the space between them, so the third wraps. A height of 0
    // sets no limit, so the text is not shrunk.
    wrapped->setContentSize({word.width * 2.5f, 0});
    EXPECT_EQ(wrapped->getContentSize().height, word.height * 2);
    EXPECT_EQ(wrapped->getFittedFontSize(), 40);
}

TEST_F(LabelTest, ShrinksIntoItsBoxAndGrowsBack) {
    Label* label = addLabel("");
    label->setContentSize({200, 60});
    for (const char* text : {"Onoverwinnelijkheidsschild", "Many short words that need more than two lines here"}) {
        label->setText(text);
        EXPECT_THAT(label->getFittedFontSize(), testing::AllOf(testing::Gt(12), testing::Lt(40))) << text;
        for (const Vertex& corner : frame().vertices)
            EXPECT_TRUE(Rect::around({360, 640}, {206, 66}).contains(corner.position)) << text;
    }
    label->setText("OK");
    EXPECT_EQ(label->getFittedFontSize(), 40);
}

TEST_F(LabelTest, DamagedFontIsLoggedOnceAndShowsNothing) {
    assets.write("broken.ttf", "no font");
    scene()->add<Label>({}, "one", "broken.ttf", 20);
    scene()->add<Label>({}, "two", "broken.ttf", 20);
    EXPECT_TRUE(frame().vertices.empty());
    EXPECT_EQ(takeProblems("broken.ttf"), 1);
}

TEST_F(LabelTest, BitmapLabelAdvancesByItsGlyphs) {
    writePicture("digits.png", Size{24, 40});
    assets.write(
        "digits.fnt",
        R"({"texture": "digits.png", "height": 40, "glyphs": {"7": {"rect": [0, 0, 24, 40], "advance": 22}}})");
    // The question mark has no glyph and adds neither width nor a quad: 2 x 22 = 44. The second
    // seven is one advance of 22 further on, not one width of 24.
    EXPECT_EQ(scene()->add<BitmapLabel>({.at = {360, 640}}, "7?7", "digits.fnt")->getContentSize(), Size(44, 40));
    ASSERT_EQ(frame().vertices.size(), 8u);
    EXPECT_EQ(frame().vertices[4].position - frame().vertices[0].position, Vec2(22, 0));
}

} // namespace
} // namespace support
