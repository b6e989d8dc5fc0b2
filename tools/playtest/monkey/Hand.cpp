/*
 * Turns dice rolls into touches on the host. Targets walks the node tree of the running scene and
 * gathers the places that take a tap; aim() chooses among them, or goes for the hole of the
 * tutorial, and fumble() makes a random gesture of the result. The tree is searched afresh for
 * each aim, so no place outlives a change of screen. All chance comes from the shared Dice, so an
 * added or removed roll changes everything that follows in a run.
 */
#include "monkey/Hand.h"

#include "game/battle/GuideLayer.h"
#include "game/battle/PauseLayer.h"
#include "game/levelflow/BossChanglleLayer.h"
#include "game/levelflow/ChooseLevelLayer.h"
#include "game/levelflow/ChooseLevelMenuLayer.h"
#include "game/levelflow/PrepareLayer.h"
#include "game/meta/ModalLayer.h"

namespace playtest {
namespace {

using namespace belmivo;
using namespace support;

// A tap lands up to 20 units from the middle of its target on either axis, so small controls are
// sometimes missed.
constexpr Size Fingertip{40, 40};

/// The places on the screen that answer to a tap.
class Targets {
public:
    /// `foremost` leaves out what lies under a dialog.
    explicit Targets(bool foremost) : foremost_(foremost) { search(*runningScene()); }

    std::vector<Vec2> places;

private:
    void search(const Node& node) {
        // Drops what was gathered before the dialog was met. This relies on a node being visited
        // before its children: the dialog's own controls come afterwards and stay.
        if (foremost_ && (is<ModalLayer>(node) || is<PrepareLayer>(node) || is<BattleDialog>(node)))
            places.clear();
        if (const auto* widget = is<Widget>(node); widget && widget->isTouchable() && widget->isShown())
            add(centerOf(node));
        else if (const auto* map = is<ChooseLevelLayer>(node))
            addLevels(*map->root);
        else if (const auto* list = is<BossChanglleLayer>(node))
            addLevels(*list->root);
        else if (const auto* menu = is<ChooseLevelMenuLayer>(node))
            for (const char* bone : {"achieve_btn", "back_btn", "menu_ame"})
                add(menu->bottomBar->toWorld(menu->bottomBar->getBonePosition(bone)));
        else if (const auto* pause = is<PauseLayer>(node))
            for (const auto bone : {PauseLayer::MenuBone, PauseLayer::ContinueBone, PauseLayer::SoundBone})
                add(pause->getButtonPosition(bone));
        for (const auto& child : node.getChildren())
            search(*child);
    }

    void addLevels(const Node& list) {
        // The tag of a child serves as its level number; children with other tags are no levels
        // and are passed over.
        for (const auto& child : list.getChildren())
            if (child->getTag() > 0 && child->getTag() < FirstSpecialLevel + SpecialLevelCount)
                add(centerOf(*child));
    }

    void add(Vec2 place) {
        // Entries of a list may lie beyond the edge of the screen, where no finger can reach them.
        if (Rect{{}, visibleSize()}.contains(place))
            places.push_back(place);
    }

    template <class T>
    static const T* is(const Node& node) {
        return dynamic_cast<const T*>(&node);
    }

    bool foremost_;
};

} // namespace

Vec2 Hand::anywhere() {
    return dice_.within({{}, visibleSize()});
}

Vec2 Hand::aim(bool foremost) {
    // Two times in three the hole wins over everything else. The purposeful hand hits its centre;
    // the careless one lands up to 80 units away on either axis.
    if (const auto* guide = findNode<GuideLayer>(); guide && guide->getHole() && !dice_.oneIn(3))
        return foremost ? *guide->getHole() : dice_.within(Rect::around(*guide->getHole(), {160, 160}));
    const std::vector<Vec2> places = Targets(foremost).places;
    return places.empty() ? anywhere() : dice_.within(Rect::around(dice_.pick(places), Fingertip));
}

void Hand::tapOnward() {
    host_.tap(aim(true));
}

bool Hand::unpause() {
    const auto* pause = findNode<PauseLayer>();
    if (pause)
        host_.tap(pause->getButtonPosition(PauseLayer::ContinueBone));
    return pause;
}

void Hand::fumble() {
    // In all, one place in five is anywhere, three in five are foremost controls, and one in five
    // may lie under a dialog.
    const Vec2 place = dice_.oneIn(5) ? anywhere() : aim(!dice_.oneIn(4));
    // Of ten equal rolls, two drag, one each goes to the four odd gestures, and the remaining four
    // are a plain tap.
    switch (dice_.between(0, 9)) {
    case 0:
    case 1:
        return host_.drag(place, anywhere(), dice_.pick(std::array{0.02f, 0.2f, 0.6f}));
    case 2: // held while the screen may change under it
        host_.press(place);
        host_.tick(dice_.between(1, 90));
        return host_.lift();
    case 3: // A stalled host hands over several taps in one tick.
        for (int taps = dice_.between(2, 4); taps > 0; --taps) {
            const Vec2 next = dice_.oneIn(2) ? place : aim(true);
            // touch() is used here in place of tap(), with one tick after the loop for all the
            // taps together.
            host_.touch(TouchPhase::Began, next);
            host_.touch(TouchPhase::Ended, next);
        }
        return host_.tick();
    case 4:
        host_.tap(place);
        return host_.tap(place);
    case 5:
        host_.press(place);
        // The finger goes down on the target but ends somewhere else, so a control sees a touch
        // that is broken off or released outside it.
        host_.touch(dice_.oneIn(2) ? TouchPhase::Cancelled : TouchPhase::Ended, anywhere());
        return host_.tick();
    default:
        return host_.tap(place);
    }
}

} // namespace playtest
