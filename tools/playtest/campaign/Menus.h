// A player's errands between battles, each done by touches alone. One that does not come off throws.
#pragma once

#include "pilot/Gear.h"

namespace playtest {

class Menus {
public:
    explicit Menus(support::GameHost& host) : host_(host) {}

    /// Starts the game, and goes on to the map or the boss list.
    void launch(bool bossList);
    /// Closes whatever ended the battle, and waits for the list.
    void leaveBattle();
    /// Taps what the tutorial points at, until a battle has begun or it has nothing more to say.
    void followTutorial();

    // These start and end on the bare list.

    void claimAchievements();
    void spinWheel();
    void upgrade(const std::vector<int>& tracks);

    void openPreparation(Battle battle);

    // These start on the preparation screen, and all but the last end there.

    /// Buys the piece first, if it is not owned.
    void wear(int id);
    /// For the worn piece of the kind.
    void addStar(int kind);
    void play();

private:
    /// Taps, and leaves time for what that sets moving.
    void click(const engine::Node* control, float seconds = 0.5f);
    void clickBar(std::string_view bone);
    void closePopUp();
    void awaitList();
    void scrollTo(const engine::Node& node);
    void expect(bool done, std::string_view errand) const;

    support::GameHost& host_;
};

} // namespace playtest
