// Opens one of the equipment and reward screens alone, and watches what it says, posts and saves.
#pragma once

#include "game/foundation/foundation.h"
#include "game/meta/RewardPopUp.h"
#include "game/meta/TipLayer.h"
#include "support/game/GameFixture.h"

namespace support {

using testing::ElementsAre;
using testing::IsEmpty;

class MetaFixture : public GameFixture {
protected:
    /// Saves the record as the test has prepared it, and waits until the screen has come to rest.
    template <class Screen, class... Args>
    Screen& open(Args... args) {
        userDataManager().saveUserData();
        scene()->removeAllChildren();
        addSheet("equment_layer.plist"); // with the frame of tips; the map adds it in the game
        for (const auto name :
             {event::UpdateDiamond, event::UpdateStarCoin, event::CheckAchievement, event::UpdateTip,
              event::ChooseArmoured, event::ChooseWingman, event::ChooseMissile, event::ChooseShield,
              event::UnlockEqument, event::EvolveEqument, event::RemoveGuideLayer, event::GuideBackOver})
            scene()->observe(name, [this, name] { posted.push_back(name); });
        scene()->observe(event::UpdateGuide, [this](int code) { guideCodes.push_back(code); });
        posted.clear();
        writes = 0;
        diskFailsAt = [this](WriteStep step) {
            writes += step == WriteStep::Rename;
            return false;
        };
        Screen* screen = scene()->add<Screen>({}, args...);
        runFor(0.8f);
        return *screen;
    }

    /// Taps as fast as the game can hear: all within one tick.
    void hammer(const Node* node, int times = 5) {
        const Vec2 point = centerOf(*node);
        for (int i = 0; i < times; ++i) {
            touch(TouchPhase::Began, point);
            touch(TouchPhase::Ended, point);
        }
        tick();
    }

    void acceptReward() {
        runFor(0.3f);
        tap(the<RewardPopUp>().root->child(RewardPopUp::OkTag));
    }

    static std::string textOf(const Node* parent, int tag) { return parent->child<Label>(tag)->getText(); }
    static bool shows(const Node* parent, int tag, std::string_view picture) {
        return parent->child<Sprite>(tag)->getFrame() == findPicture(picture);
    }
    static bool isGray(const Node* parent, int tag) {
        return parent->child<Sprite>(tag)->getProgram() != StandardProgram;
    }
    /// The text of the one tip.
    static std::string tip() { return findNode<Label>(&the<TipLayer>())->getText(); }

    std::vector<std::string_view> posted;
    std::vector<int> guideCodes;
    int writes = 0; ///< of the save file, since the screen was opened
};

} // namespace support
