// The battle's background: four pictures that scroll down without end, faster once the boss is announced.
#pragma once

#include "game/game.h"

namespace belmivo {

/// One row for each level.
inline constexpr std::string_view SceneryTable = "data/level_bg_id.csv";
enum SceneryColumn { SceneryLevelColumn, BackgroundColumn, DecorationColumn, DecorationIntervalColumn };

class GameBgLayer : public Layer {
public:
    void init();
    void update(float seconds) override;

    /// 0 when the table has no row for the level.
    static int getBgId();
    /// Of how many pictures a background is made.
    static int getBgNumById(int id) { return id == 6 || id == 9 ? 2 : 1; }

    void pauseBg() { pause(); }
    void resumeBg() { resume(); }

    /// From the lowest to the highest.
    std::array<Sprite*, 4> tiles{};
    int speed = 150; ///< units a second

private:
    void registerNotification();
    void warningStart();
    void changeBgMoveSpeed();
};

} // namespace belmivo
