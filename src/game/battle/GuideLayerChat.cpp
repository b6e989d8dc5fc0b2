// What the tutorial says: the typed lines of its two speakers, the warning banner and the armour tip.
#include "engine/skeleton/Skeleton.h"
#include "game/battle/GuideLayer.h"
#include "game/foundation/BossInfoManager.h"
#include "game/meta/RewardNode.h"

namespace belmivo {
namespace {

constexpr float LetterSeconds = 0.05f;
// The index of the closing line, not a count of lines.
constexpr int LastDialogueLine = 5;
constexpr int TutorialBossId = 3014;
constexpr int RewardZ = 9999;
constexpr Vec2 Middle{DesignWidth / 2, DesignHeight / 2};
/// Above every layer, and above the armoured fighter and its beam, which the tutorial lifts over its mask.
constexpr float AlarmGlobalZ = AboveGuideZ + 1;

// Slides sideways only. The height is read when the action is made, so the panel must be placed
// before this is called.
Action slideTo(float x, const Node* panel) {
    return moveTo(0.2f, {x, panel->getY()});
}

} // namespace

void GuideLayer::initChatPos() {
    // Heights as shares of the screen, one for each chat index; all the panels share the same x.
    constexpr std::array heights{0.727f, 0.859f, 0.666f, 0.727f, 0.666f, 0.666f, 0.719f, 0.719f};
    std::ranges::transform(heights, chatPositions.begin(), [](float share) {
        return Vec2{410, visibleSize().height * share};
    });
}

// Starts a line by the woman, who opens dialogues too: her panel is placed, slides to the middle,
// and only then begins to type. Another type is stored, but shows nothing.
void GuideLayer::showChat(int type, int index) {
    chatType = type;
    if (type != SingleLine && type != Dialogue)
        return;

    // An earlier line may still be on the panel, or under way.
    unschedule(&GuideLayer::showWomanChatOneByOne);
    woman.text->setText("");
    loadLine(index);
    woman.panel->setPosition(chatPositions.at(index));
    if (type == SingleLine) {
        // A single line comes in from a full screen width further right. A dialogue starts her
        // near the middle and sets the man at the left edge, ready for his turn.
        woman.panel->setX(woman.panel->getX() + visibleSize().width);
    } else {
        dialogueLine = index;
        man.panel->setPosition({-410, 390});
    }
    woman.panel->run(slideTo(Middle.x, woman.panel), [this] {
        // The indicator may still be visible from the line before, and must stay hidden until this
        // one is complete.
        woman.indicator->setVisible(false);
        schedule(&GuideLayer::showWomanChatOneByOne, LetterSeconds);
    });
}

void GuideLayer::loadLine(int index) {
    chatText = localized(TestDictionary, "guide_chat[%d]", index);
    // The count belongs to the text: left as it was, the new line would begin partly typed.
    typedCount = 0;
}

void GuideLayer::showWomanChatOneByOne() {
    typeLetter(woman, &GuideLayer::showWomanChatOneByOne);
}

void GuideLayer::showManChatOneByOne() {
    typeLetter(man, &GuideLayer::showManChatOneByOne);
}

// Shows one more character on each tick. The prefix is counted in characters but compared in
// bytes, so a letter of several bytes is not split: "añb" shows 1, 3 and then 4 bytes, and the
// third call ends the line. Both speakers share chatText and typedCount, so only one may type at a
// time.
void GuideLayer::typeLetter(const Speaker& speaker, const TimerKey& timer) {
    const std::string_view typed = utf8Prefix(chatText, ++typedCount);
    speaker.text->setText(typed);
    if (typed.size() < chatText.size())
        return;
    // Must come before chatOver, which may schedule the same timer for the next line; stopping it
    // afterwards would silence that line.
    unschedule(timer);
    chatOver();
    speaker.indicator->setVisible(true);
}

// Decides what follows a complete line. A dialogue goes on. A single line in the second battle
// lets the enemies resume after a second and removes the overlay. In the first battle, the first
// such line calls for the armoured fighter, and the exchange keeps later lines from calling it
// again.
void GuideLayer::chatOver() {
    const int step = userData().guideStep;
    if (chatType != SingleLine)
        continueDialogue();
    else if (step == GuideSecondBattle)
        run(
            wait(1), [] { post(event::ResumeEnemy); }, removeSelf());
    else if (step == GuideFirstBattle && std::exchange(armourChatPending, false))
        post(event::ProductArmoured);
}

void GuideLayer::continueDialogue() {
    if (dialogueLine++ >= LastDialogueLine) {
        // Both panels leave together, and the reward waits until the woman's is off the screen.
        woman.panel->run(wait(0.5f), slideTo(womanParkingX(), woman.panel), [this] { showReward(); });
        man.panel->run(wait(0.5f), slideTo(manParkingX(), man.panel));
        return;
    }
    loadLine(dialogueLine);
    // Odd lines are the woman's, whose panel is already in place; even ones are the man's, whose
    // panel slides in before he types.
    if (dialogueLine % 2 == 1)
        schedule(&GuideLayer::showWomanChatOneByOne, LetterSeconds);
    else
        man.panel->run(slideTo(Middle.x, man.panel),
                       [this] { schedule(&GuideLayer::showManChatOneByOne, LetterSeconds); });
}

void GuideLayer::showReward() {
    runningScene()->add<RewardNode>({.z = RewardZ}, BossInfoManager::getInstance().getBossReward_1(TutorialBossId), 1);
    // The new step is saved only after the reward is made, so that a reward paid on creation is
    // saved with it.
    userData().guideStep = GuideEquip;
    userDataManager().saveUserData();
}

void GuideLayer::showWarning() {
    // An earlier fade may have left the layer transparent, and the banner would take on that
    // opacity.
    setOpacity(255);
    auto* banner = add<Label>({.at = Middle}, localized(TestDictionary, "guide_str_1"), "bmfont/game_1.ttf", 46.0f);
    banner->setTextColor({255, 174, 1});
    banner->setOutline({197, 0, 0}, 2);
    banner->setGlobalZ(AlarmGlobalZ);
    // On a plate of its own, so that it reads over any beam; both lines fit inside it, and fade with it.
    constexpr Size Words{500, 60};
    banner->setContentSize(Words);
    banner->setCascadeOpacity(true);
    banner->add<Sprite>({.at = Words.center(), .z = -1}, "guide/warning.png");
    // A flash lasts 0.6 seconds: two with the first text, three with the second, so the banner is
    // gone after 3 seconds.
    const Action flash = sequence(fadeOut(0.3f), fadeIn(0.3f));
    banner->run(
        repeat(2, flash), [banner] { banner->setText(localized(TestDictionary, "guide_str_2")); }, repeat(3, flash),
        removeSelf());
}

void GuideLayer::playGetArmouredTip() {
    auto* tip = add<Skeleton>({.at = Middle}, "spine/change_armoured.json", "spine/change_armoured.atlas");
    tip->setSkin(languageSkin());
    tip->play("animation");
}

} // namespace belmivo
