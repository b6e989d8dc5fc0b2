// What the pause, revive and purchase dialogs share: they lie above everything, and the game stands still for as long
// as any of them holds it, however they come to overlap.
#pragma once

#include "game/foundation/GameUIHelp.h"
#include "game/game.h"

namespace belmivo {

class BattleDialog : public Layer {
public:
    BattleDialog();

    /// Stops the game until this dialog has left the scene.
    void holdGame();

protected:
    void onEnter() override;
    /// Called on each open dialog that does not hold the game when another one does, and so stops its animations.
    virtual void onHeldByAnother() {}

private:
    void onExit() override;

    bool holding = false;
};

/// Dims the whole screen from inside the centred column, and keeps touches from what lies below the layer.
void addColumnMask(Node& layer);

/// Stops the music and goes back to the level selection.
void leaveBattle();

} // namespace belmivo
