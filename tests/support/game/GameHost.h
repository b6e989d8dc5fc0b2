// The headless host with the game on it.
#pragma once

#include "game/foundation/foundation.h"
#include "support/HeadlessHost.h"

namespace support {

using namespace belmivo;

class GameHost : public virtual HeadlessHost {
public:
    /// A new player's record, but past the tutorial.
    UserData tutoredSave() const;
    /// Puts the record into the save folder, for the next launch.
    void writeSave(const UserData& record) const;
    /// What is on the disk, as against `userData()`. Throws when there is no sound save.
    UserData readSave() const;

    /// Starts the game as a player does: at the splash, with what the save folder holds.
    void launchGame();
    /// Goes on through the loading screen, until the home screen is there.
    void launchToHome();
    /// Starts the game and puts an empty scene in place of its splash. What would be preloaded is loaded on first use.
    void launchSkippingLoading();
    void launchSkippingLoading(const UserData& record);

    /// Shows a new battle, as the preparation screen would, with enemies of the given strength.
    void startBattle(int level = 2, float strength = 1);

    /// Replaces the running scene with a new T, which has entered when this returns, a tick later.
    template <std::derived_from<Scene> T, class... Args>
    T& showScene(Args&&... args) {
        const Ptr<T> scene = create<T>(std::forward<Args>(args)...);
        director().replaceScene(scene);
        tick();
        return *scene;
    }
};

} // namespace support
