// The tutorial overlay. It dims the screen but for a hole over the next control to press, lets touches through only
// there, and shows the speakers' lines (GuideLayerChat.cpp). Each step is a row of data/guide.csv.
#pragma once

#include "engine/ui/ui.h"
#include "game/foundation/foundation.h"

namespace belmivo {

/// What screens post with event::UpdateGuide: the rows of data/guide.csv.
enum GuideCode : int {
    FirstLevelCode = 1,
    PlayButtonCode = 2,
    RewardDialogueCode = 7,
    SecondLevelCode,
    FighterSlotCode,
    EquipButtonCode,
    PlayAgainCode,
    SecondBattleCode,
    UpgradeTabCode,
    UpgradeButtonCode,
};

/// The click targets, in the centred column of a screen of the design height.
inline constexpr std::array<Vec2, 11> clickPos{{{579, 356},
                                                {361, 160},
                                                {91, 90},
                                                {391, 522},
                                                {133, 360},
                                                {598, 978},
                                                {360, 177},
                                                {351, 68},
                                                {605, 945},
                                                {360, 124},
                                                {360, 600}}};
/// Half the width and height of the first nine. Nothing reads them: `guideFrames` fits each target's control.
inline constexpr std::array<Vec2, 9> clickOffset{
    {{75, 75}, {125, 46}, {65, 65}, {75, 75}, {80, 80}, {75, 35}, {200, 50}, {186, 40}, {75, 35}}};
/// How the overlay frames the control at a click target: the hole's middle, from the click position; the hole's size,
/// the control's with a little room; where the arrow's tip stands, from the hole's middle; and the arrow's turn in
/// degrees (0 points down, 90 left). The arrow stands where it covers no other control and no words.
struct GuideFrame {
    Vec2 shift;
    Size hole;
    Vec2 tip;
    float turn = 0;
};
inline constexpr std::array<GuideFrame, 11> guideFrames{{
    {{0, 0}, {132, 144}, {0, 82}},          // the first level on the map
    {{0, 0}, {406, 118}, {-213, 0}, -90},   // take off
    {{0, 0}, {130, 130}, {0, 75}},          // the bomb
    {{0, 0}, {132, 144}, {76, 0}, 90},      // the second level, beside the name of the first
    {{0, 0}, {142, 140}, {0, 104}},         // the fighter's slot, above its caption
    {{0, 0}, {160, 86}, {-14, 53}},         // equip, beside the list's close button
    {{1, -17}, {406, 118}, {-213, 0}, -90}, // take off
    {{9, -1}, {314, 84}, {0, 52}},          // the upgrades on the map
    {{0, 0}, {156, 100}, {-84, 0}, -90},    // the first upgrade, below the screen's hint
    {{0, 0}, {120, 120}, {0, 70}},
    {{0, 0}, {120, 120}, {0, 70}},
}};
inline constexpr std::array click_btn_name{"guide/choose_btn.png", "guide/play_btn.png",     "guide/skill_btn.png",
                                           "guide/choose_btn.png", "guide/equ_icon_btn.png", "guide/equ_btn.png",
                                           "guide/play_btn.png",   "guide/up_skill_btn.png", "guide/equ_btn.png"};
inline constexpr std::array<Vec2, 8> chatMove{
    {{-720, 0}, {0, -300}, {-720, 0}, {-720, 0}, {-720, 0}, {-720, 0}, {-720, 0}, {-720, 0}}};

class GuideLayer : public Layer {
public:
    enum ChatType { SingleLine = 1, Dialogue = 2 };

    struct Speaker {
        Node* panel = nullptr;
        Label* text = nullptr;
        Node* indicator = nullptr; ///< shown when the line is complete
    };

    void init();
    void showGuideLayer();
    void hideGuideLayer();
    void showClickGuide(int target);
    void showChat(int type, int index);
    void setMaskLayerOpacity(float value) { mask->setOpacity(std::trunc(value)); }

    /// Null when the table lacks the code.
    const CSVParser::Row* getGuideDataByIndex(int code) const;
    /// The middle of the hole, on the screen; none while the overlay points at nothing.
    std::optional<Vec2> getHole() const;

    Speaker man;
    Speaker woman;

private:
    void onExit() override { removeNotification(); }
    void registerNotification();
    void removeNotification() { stopObservingAll(); }
    void initChatPos();
    void initGuideData();
    void createMaskLayer();
    void createClippingNode();

    void updateGuide(int code);
    void guideStopOver() { hideGuideLayer(); }
    void guideSkill();
    void guideSkillOver() { removeFromParent(); }
    void getArmouredGuide();
    void guideBack();
    void guideBackOver() { removeFromParent(); }
    void removeGuideLayer();
    void showWarning();
    void playGetArmouredTip();

    bool clickMaskLayerBegan(const Touch& touch);
    void clickMaskLayerEnd(const Touch& touch);
    void clearHoles();
    void park();
    /// Where the panels wait, off the screen.
    static float manParkingX() { return -410 - columnOffset(); }
    static float womanParkingX() { return columnOffset() + 1690; }

    void loadLine(int index);
    void showWomanChatOneByOne();
    void showManChatOneByOne();
    void typeLetter(const Speaker& speaker, const TimerKey& timer);
    void chatOver();
    void continueDialogue();
    void showReward();

    const CSVParser::Csv* guideTable = nullptr;
    Ptr<Node> mask;
    DrawNode* stencil = nullptr;
    Node* arrow = nullptr;
    Node* targetSprite = nullptr;
    Rect targetRect; ///< in the overlay's space; it outlasts its hole
    bool hasHole = false;
    bool beganInside = false;

    std::array<Vec2, 8> chatPositions;
    std::string chatText;
    std::size_t typedCount = 0; ///< characters
    int chatType = 0;
    int dialogueLine = 0;
    bool armourChatPending = true;
};

} // namespace belmivo
