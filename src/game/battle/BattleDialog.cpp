/*
 * Lists the dialogs that are in the scene and keeps the director paused until no listed one holds
 * the game.
 */
#include "game/battle/BattleDialog.h"

#include "game/foundation/foundation.h"
#include "game/levelflow/ChooseLevelScene.h"

namespace belmivo {
namespace {

constexpr float DialogGlobalZ = 9999999;
constexpr std::uint8_t MaskOpacity = 200;

// A type of its own gives the list its own singleton.
struct OpenDialogs : std::vector<BattleDialog*> {};

} // namespace

BattleDialog::BattleDialog() {
    setGlobalZ(DialogGlobalZ);
}

void BattleDialog::onEnter() {
    singleton<OpenDialogs>().push_back(this);
    // A dialog that opens during a pause missed the call from holdGame, so it is told here.
    if (director().isPaused())
        onHeldByAnother();
}

void BattleDialog::holdGame() {
    holding = true;
    director().pause();
    // onHeldByAnother must not open or close dialogs, since that would change the list during this
    // loop.
    for (BattleDialog* dialog : singleton<OpenDialogs>())
        if (!dialog->holding)
            dialog->onHeldByAnother();
}

void BattleDialog::onExit() {
    auto& open = singleton<OpenDialogs>();
    // Taken out first, so that its own hold no longer counts below.
    std::erase(open, this);
    if (std::ranges::none_of(open, &BattleDialog::holding))
        director().resume();
}

void addColumnMask(Node& layer) {
    GameUIHelp::addMask(&layer, MaskOpacity)->setX(-columnOffset());
}

void leaveBattle() {
    gameSound().stopPlayMusic();
    director().replaceScene(create<ChooseLevelScene>());
}

} // namespace belmivo
