/*
 * Drives the widgets through simulated touches and reads back what they report or draw. Buttons
 * made by the fixture record their touch phases in one vector, which takeHeard() empties so that a
 * test can go on with a fresh record. Most expected positions follow from the 200 by 100 picture
 * that the constructor writes, which has to exist before a button is made from it.
 */
#include "engine/ui/ui.h"
#include "support/Fixtures.h"

namespace support {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public EngineFixture {
protected:
    WidgetTest() { writePicture("button.png", Size{200, 100}); }

    Ptr<Button> makeButton() {
        const auto button = create<Button>("button.png");
        button->onTouch([this](TouchPhase phase) { heard.push_back(phase); });
        return button;
    }

    /// Ten buttons in a list that shows three, from y = 600 down to 300.
    ListView* addList() {
        // Ten rows of 100 units make 1000 units of content in a window of 300, so the scroll
        // ranges from 0 to 700.
        auto* list = scene()->add<ListView>({.at = {200, 300}}, Size{200, 300});
        for (int row = 0; row < 10; ++row)
            list->addItem(makeButton());
        return list;
    }

    std::vector<TouchPhase> takeHeard() { return std::exchange(heard, {}); }

    std::vector<TouchPhase> heard;
};

TEST_F(WidgetTest, LiftingOutsideAButtonCancelsUnlessItShrankAwayFromTheFinger) {
    const Ptr<Button> button = makeButton();
    scene()->addChild(button, {.at = {300, 300}});
    press({300, 300});
    slide({300, 400});
    lift();
    EXPECT_THAT(takeHeard(), ElementsAre(Began, Moved, Cancelled));

    // The button reaches from x = 200 to 400, so 398 is just inside. At a scale of 0.9 its edge
    // moves in to 390 and leaves the finger outside, but as the finger itself has not moved, the
    // lift still counts.
    press({398, 300});
    button->setScale(0.9f);
    lift();
    EXPECT_THAT(takeHeard(), ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, ButtonSwallowsTouchesOnlyWhileShownAndEnabled) {
    int passed = 0;
    scene()->listen({.ended = [&](const Touch&) { ++passed; }});
    auto* holder = scene()->add<Node>();
    const Ptr<Button> button = makeButton();
    holder->addChild(button, {.at = {300, 300}});
    tap(button);
    EXPECT_THAT(takeHeard(), ElementsAre(Began, Ended));
    EXPECT_EQ(passed, 0);

    // Hiding the parent is enough to make the button let the touch through, though its own flag is
    // unchanged.
    holder->setVisible(false);
    tap(button);
    holder->setVisible(true);
    button->setEnabled(false);
    tap(button);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(passed, 2);
}

TEST_F(WidgetTest, DragFromAButtonScrollsTheListAndCancelsTheButton) {
    ListView* list = addList();
    // This is the third row, which lies between y = 300 and 400. A motion of 5 units still counts
    // as a tap and does not scroll.
    press({300, 350});
    slide({300, 355});
    lift();
    EXPECT_THAT(takeHeard(), ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(list->getScroll(), 0);

    press({300, 350});
    slide({300, 400});
    slide({300, 470});
    // Holding still for half a second before the lift leaves no speed to glide with, so the list
    // stays exactly where the finger put it.
    tick(30);
    lift();
    runFor(1);
    EXPECT_THAT(takeHeard(), ElementsAre(Began, Cancelled));
    // The first row started at y = 550 and followed the finger by 120, to 670. That is above the
    // window's top edge at 600, so the tap below must not reach it.
    EXPECT_THAT(centerOf(*list->getItems()[0]), isNear(Vec2{300, 670}));

    tap(list->getItems()[0]);
    EXPECT_THAT(heard, IsEmpty()) << "the row is clipped away";
}

TEST_F(WidgetTest, FlickedListGlidesOnAndStopsAtItsEnds) {
    ListView* list = addList();
    // The finger covers 280 units; the glide has to supply the rest up to the end at 700.
    drag({300, 310}, {300, 590}, 0.1f);
    runFor(3);
    EXPECT_EQ(list->getScroll(), 700);
    list->setScroll(100);
    drag({300, 590}, {300, 310});
    runFor(3);
    EXPECT_EQ(list->getScroll(), 0);
}

TEST_F(WidgetTest, PageViewReportsOnlyTheTurnThatArrives) {
    auto* view = scene()->add<PageView>({}, Size{400, 400});
    for (int page = 0; page < 3; ++page)
        view->addPage(create<Panel>(Size{400, 400}));
    std::vector<int> turns;
    view->onTurned([&] { turns.push_back(view->getCurrentPage()); });
    view->scrollToPage(1);
    tick(5);
    // The turn to page 1 is overtaken on its way and goes unreported. Page 3 does not exist, since
    // pages count from 0 to 2, and asking for it must not disturb the turn to page 2.
    view->scrollToPage(2);
    view->scrollToPage(3);
    EXPECT_THAT(turns, IsEmpty());
    runFor(1);
    EXPECT_THAT(turns, ElementsAre(2));
    EXPECT_THAT(centerOf(*view->getPage(2)), isNear(Vec2{200, 200}));
}

TEST_F(WidgetTest, NineSliceKeepsItsBordersAndALoadingBarIsCutNotSqueezed) {
    auto* image = scene()->add<ImageView>({.anchor = {0, 0}}, "button.png", Vec2{40, 10});
    image->setContentSize({600, 300});
    // Nine slices of four vertices each. Vertex 2 is the inner corner of the first slice: u is 40
    // / 200 = 0.2, and v is 1 - 10 / 100 = 0.9, because v runs downwards from the top of the
    // picture.
    ASSERT_EQ(frame().vertices.size(), 9u * 4);
    const Vertex cornerEnd = frame().vertices[2];
    EXPECT_THAT(cornerEnd.position, isNear(Vec2{40, 10}));
    EXPECT_THAT(cornerEnd.uv, isNear(Vec2{0.2f, 0.9f}));
    // The last slice begins one border short of the far corner: 600 - 40 and 300 - 10.
    EXPECT_THAT(frame().vertices[8 * 4].position, isNear(Vec2{560, 290}));

    image->removeFromParent();
    scene()->add<LoadingBar>({.anchor = {0, 0}}, "button.png", 25.0f);
    ASSERT_EQ(frame().vertices.size(), 4u);
    // A quarter of the bar shows a quarter of the picture, so u ends at 0.25; a squeezed picture
    // would end at 1.
    EXPECT_THAT(frame().vertices[2].position, isNear(Vec2{50, 100}));
    EXPECT_THAT(frame().vertices[2].uv, isNear(Vec2{0.25f, 0}));
}

TEST_F(WidgetTest, LayoutBuildsTranslatedWidgetsAndIsNamedInErrors) {
    borrowAsset("bmfont");
    assets.write("dialog.csb", R"({"children": [{"type": "panel", "tag": 1, "pos": [100, 50], "children": [
        {"type": "button", "tag": 2, "pos": [10, 20], "size": [300, 80], "picture": "button.png", "textKey": "ui:ok"}]}]})");
    setTranslator([](const std::string& dictionary, const std::string& key) { return dictionary + " " + key; });
    auto* panel = scene()->add<Layout>({}, "dialog.csb")->child<Panel>(1);
    // The button's place is relative to its panel: (100, 50) + (10, 20) is its centre.
    EXPECT_EQ(panel->child<Button>(2)->getWorldBox(), Rect::around({110, 70}, {300, 80}));
    // The part of the text key before the colon reaches the translator as a dictionary path, the
    // part after it as the key.
    EXPECT_EQ(panel->child<Button>(2)->getTitleLabel()->getText(), "json/ui.xml ok");
    EXPECT_THAT([&] { panel->child<Label>(2); }, throwsDataError("dialog.csb"));
}

} // namespace
} // namespace support
