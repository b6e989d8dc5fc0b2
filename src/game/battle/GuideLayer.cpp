/*
 * Runs the tutorial overlay from posted events. A step first resets the overlay, then cuts a hole
 * for its target, starts a speaker's line, or does both. The hole is a polygon in an inverted
 * stencil over the dark mask, and targetRect holds the same box for testing touches. Hiding fades
 * the layer and puts it behind the battle for the next step, while the closing events remove it
 * for good.
 */
#include "game/battle/GuideLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "game/foundation/GameUIHelp.h"

namespace belmivo {
namespace {

// WomanTag and IndicatorTag share a number without a clash: one is looked up in the layout's root,
// the other inside a speaker's panel.
enum Tag { WomanTag = 101, ManTag = 102, TargetTag = 103, TextTag = 100, IndicatorTag = 101 };
enum Column { CodeColumn, TargetColumn, ChatTypeColumn, ChatIndexColumn };

constexpr std::string_view GuideTable = "data/guide.csv";
constexpr int None = -1;
constexpr int SkillButtonTarget = 2;
constexpr int ArmourLine = 1;
constexpr int BombLine = 2;

constexpr int ShowingZ = 1000;
constexpr int HiddenZ = -1;
constexpr std::uint8_t MaskOpacity = 150;
constexpr Vec2 OffScreen{-200, -200};
/// Of the frame around the hole: how far its line runs inside its edge, and how much it cuts off each corner.
constexpr float FrameInset = 14;
constexpr float FrameCorner = 18;

// Gathers a speaker's nodes, clears the layout's sample text and puts the panel at the given x,
// out of sight until a line needs it.
GuideLayer::Speaker speakerOf(Node* panel, float x) {
    auto* text = panel->child<Label>(TextTag);
    text->setText("");
    panel->setX(x);
    return {panel, text, panel->child(IndicatorTag)};
}

/// Some targets belong to screens that are centred vertically.
Vec2 placeOf(int target) {
    // An unknown target throws here, as the position is read with a range check.
    const Vec2 place = clickPos.at(target);
    const float height = visibleSize().height;
    switch (target) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 9:
        // Half of the extra height moves the target along with its centred screen: on a screen 200
        // units taller than the design, it goes up by 100.
        return {place.x, place.y + (height - DesignHeight) / 2};
    case 10:
        // This target hangs from the middle of the screen, so its y in clickPos is not used.
        return {place.x, height / 2 - 123};
    default:
        return place;
    }
}

/// The box with its corners cut, as the menus draw their plates.
std::vector<Vec2> cutCorners(const Rect& box, float cut) {
    const float left = box.x, right = box.right(), bottom = box.y, top = box.top();
    // Eight points, anticlockwise from the lower left. For a box from 0 to 100 and a cut of 18,
    // they begin (18, 0), (82, 0), (100, 18), (100, 82).
    return {{left + cut, bottom}, {right - cut, bottom}, {right, bottom + cut}, {right, top - cut},
            {right - cut, top},   {left + cut, top},     {left, top - cut},     {left, bottom + cut}};
}

} // namespace

void GuideLayer::init() {
    registerNotification();
    initChatPos();
    initGuideData();
    // The mask must exist before the clipping node, which takes it as its child.
    createMaskLayer();
    createClippingNode();

    Node* root = add<Layout>({}, "guide.csb");
    root->setCascadeOpacity(true);
    setX(columnOffset());
    man = speakerOf(root->child(ManTag), visibleSize().width + 410);
    woman = speakerOf(root->child(WomanTag), -410);
    targetSprite = root->child(TargetTag);

    auto* pointer = add<Skeleton>({.at = {-100, -100}}, "spine/guide_arr.json", "spine/guide_arr.atlas");
    pointer->loop("animation");
    arrow = pointer;
    setCascadeOpacity(true);
}

void GuideLayer::registerNotification() {
    observe(event::UpdateGuide, &GuideLayer::updateGuide);
    observe(event::GuideStopOver, &GuideLayer::guideStopOver);
    observe(event::GuideWarning, &GuideLayer::showWarning);
    observe(event::GuideSkill, &GuideLayer::guideSkill);
    observe(event::GuideSkillOver, &GuideLayer::guideSkillOver);
    observe(event::GetArmouredGuide, &GuideLayer::getArmouredGuide);
    observe(event::GuideBack, &GuideLayer::guideBack);
    observe(event::GuideBackOver, &GuideLayer::guideBackOver);
    observe(event::PlayGetArmouredTip, &GuideLayer::playGetArmouredTip);
    observe(event::RemoveGuideLayer, &GuideLayer::removeGuideLayer);
    // A battle that ends around the bomb's lesson would leave only a disabled button to press.
    observe(event::ForbiddenSkillBtn, &GuideLayer::removeGuideLayer);
}

void GuideLayer::initGuideData() {
    armourChatPending = true;
    beganInside = false;
    guideTable = &loadTable(GuideTable);
}

void GuideLayer::createMaskLayer() {
    mask = create<ColorLayer>(Color{0, 0, 0, MaskOpacity});
    // The layer itself is moved right to the centred column; this takes the mask back, so that it
    // starts at the screen's left edge.
    mask->setX(-columnOffset());
    mask->listen({.began = [this](const Touch& touch) { return clickMaskLayerBegan(touch); },
                  .ended = [this](const Touch& touch) { clickMaskLayerEnd(touch); },
                  .swallows = true});
}

void GuideLayer::createClippingNode() {
    const auto holes = create<DrawNode>();
    stencil = holes;
    auto* clipping = add<ClippingNode>({}, stencil);
    // Inverted, the stencil hides the mask only where a polygon is drawn; when it is empty, the
    // whole screen is dimmed.
    clipping->setInverted(true);
    clipping->setCascadeOpacity(true);
    clipping->addChild(mask);
}

const CSVParser::Row* GuideLayer::getGuideDataByIndex(int code) const {
    return guideTable->findRow(code);
}

void GuideLayer::updateGuide(int code) {
    const CSVParser::Row* step = getGuideDataByIndex(code);
    // Checked before anything is shown, so a code without a row leaves the overlay as it was.
    if (!step)
        throw DataError(GuideTable, numbered("no row for the code %d", code));
    // Has to come first, since it clears the old hole and parks the panels that the calls below
    // set up. A row may leave out the target or the chat with None.
    showGuideLayer();
    if (const int target = step->intAt(TargetColumn); target != None)
        showClickGuide(target);
    if (const int type = step->intAt(ChatTypeColumn); type != None)
        showChat(type, step->intAt(ChatIndexColumn));
}

// Shows the bomb's lesson with a fixed target and line, without a row of the table.
void GuideLayer::guideSkill() {
    showGuideLayer();
    showClickGuide(SkillButtonTarget);
    showChat(SingleLine, BombLine);
}

void GuideLayer::getArmouredGuide() {
    showGuideLayer();
    showChat(SingleLine, ArmourLine);
}

void GuideLayer::guideBack() {
    // A fade started by hideGuideLayer would otherwise end by parking the arrow again.
    stopAllActions();
    setZOrder(HiddenZ);
    setOpacity(255);
    // The layer goes behind the others, but the arrow gets a global depth of its own and so can
    // still point from above them.
    arrow->setGlobalZ(AboveGuideZ);
    arrow->setPosition({640, 200});
}

void GuideLayer::removeGuideLayer() {
    // The flag is global and outlives the layer, so it must be lowered here when the overlay goes
    // while showing.
    g_GameInfo.guideShowing = false;
    removeFromParent();
}

void GuideLayer::showGuideLayer() {
    clearHoles();
    // Stops a fade-out still under way; its last step would park the panels and hide the overlay
    // just shown.
    stopAllActions();
    park();
    setOpacity(255);
    setMaskLayerOpacity(MaskOpacity);
    setZOrder(ShowingZ);
    g_GameInfo.guideShowing = true;
}

void GuideLayer::hideGuideLayer() {
    // The flag falls and the hole closes at once, while the panels stay in place until the fade is
    // over, so that they don't jump away in view.
    g_GameInfo.guideShowing = false;
    run(fadeOut(0.2f), [this] {
        park();
        setZOrder(HiddenZ);
    });
    clearHoles();
}

void GuideLayer::clearHoles() {
    stencil->clear();
    targetSprite->setPosition(OffScreen);
    hasHole = false;
}

void GuideLayer::park() {
    // A panel still sliding would move on from its parking place, so its actions are stopped
    // first.
    man.panel->stopAllActions();
    man.panel->setPosition({manParkingX(), 490});
    woman.panel->stopAllActions();
    woman.panel->setPosition({womanParkingX(), 853});
    arrow->setPosition(OffScreen);
}

void GuideLayer::showClickGuide(int target) {
    // For target 0, the middle is (579, 356) and the hole 132 by 144, so the hole spans x 513 to
    // 645 and y 284 to 428. The frame is 28 larger each way, 160 by 172, because its line runs 14
    // inside its edge, and the arrow's tip stands at (579, 438).
    const GuideFrame& frame = guideFrames.at(target);
    const Vec2 place = placeOf(target) + frame.shift;
    targetRect = Rect::around(place, frame.hole);
    stencil->drawPolygon(cutCorners(targetRect, FrameCorner));
    hasHole = true;
    targetSprite->setPosition(place);
    targetSprite->setContentSize({frame.hole.width + 2 * FrameInset, frame.hole.height + 2 * FrameInset});
    arrow->setPosition(place + frame.tip);
    arrow->setRotation(frame.turn);
}

std::optional<Vec2> GuideLayer::getHole() const {
    // targetRect keeps its last value after the hole is cleared, so hasHole decides whether there
    // is anything to point at.
    return hasHole ? std::optional(toWorld(targetRect.center())) : std::nullopt;
}

bool GuideLayer::clickMaskLayerBegan(const Touch& touch) {
    beganInside = targetRect.contains(toLocal(touch.location));
    // Refusing a touch inside the hole lets it go on to the control below; one outside is claimed
    // by the mask and swallowed.
    return !beganInside;
}

void GuideLayer::clickMaskLayerEnd(const Touch& touch) {
    if (!beganInside || !targetRect.contains(toLocal(touch.location)))
        return;
    hideGuideLayer();
    beganInside = false;
}

} // namespace belmivo
