/*
 * Stacks the background tiles one above another and lowers them together on each update; a tile
 * that has sunk a full height goes back on top. The boss warning starts a timer that raises the
 * speed these updates read, and the guide event pauses the layer.
 */
#include "game/battle/GameBgLayer.h"

#include "game/battle/GameBgDecorate.h"
#include "game/foundation/foundation.h"

namespace belmivo {
namespace {

constexpr float TileHeight = 1280;
constexpr int BossSpeed = 300;

} // namespace

void GameBgLayer::init() {
    registerNotification();
    const int id = getBgId();
    // Backgrounds of two pictures alternate them by tile. The even number of tiles keeps them
    // alternating after a rotation.
    for (int tile = 0; tile < std::ssize(tiles); ++tile)
        tiles[tile] = add<Sprite>({.at = {visibleSize().width / 2, tile * TileHeight}, .anchor = {0.5f, 0}},
                                  getBgNumById(id) == 2 ? numbered("bg/game_bg_%d_%d.jpg", id, tile % 2 + 1)
                                                        : numbered("bg/game_bg_%d.jpg", id));
    add<GameBgDecorateLayer>();
    scheduleUpdate();
}

void GameBgLayer::registerNotification() {
    observe(event::Guide, &GameBgLayer::pauseBg);
    observe(event::WarningStart, &GameBgLayer::warningStart);
}

int GameBgLayer::getBgId() {
    const CSVParser::Row* row = loadTable(SceneryTable).findRow(g_GameInfo.level);
    return row ? row->intAt(BackgroundColumn) : 0;
}

void GameBgLayer::update(float seconds) {
    float y = tiles.front()->getY() - speed * seconds;
    // With the lowest tile at -1278 and a move of 3, y becomes -1281: the tiles rotate, and the
    // new lowest stands at -1.
    if (y <= -TileHeight) {
        std::ranges::rotate(tiles, tiles.begin() + 1);
        y += TileHeight;
    }
    // All are placed from the lowest, so that rounding cannot open a gap between two of them.
    for (Sprite* tile : tiles) {
        tile->setY(y);
        y += TileHeight;
    }
}

void GameBgLayer::warningStart() {
    schedule(&GameBgLayer::changeBgMoveSpeed, TickSeconds);
}

void GameBgLayer::changeBgMoveSpeed() {
    // From 150, it takes 150 ticks to reach 300; the next one stops the timer.
    if (speed >= BossSpeed)
        unschedule(&GameBgLayer::changeBgMoveSpeed);
    else
        ++speed;
}

} // namespace belmivo
