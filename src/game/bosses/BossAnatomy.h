// What sets the bosses' bodies apart: where they can be hit, and which pictures their weapon parts wear.
#pragma once

#include "game/game.h"

namespace belmivo {

struct BossAnatomy {
    static constexpr int NeverFlashes = -1;

    /// A slot of the skeleton that shows a weapon part.
    struct Limb {
        int partNo;
        std::string_view slot;
        std::string_view wreck; ///< the attachment once the part is broken
        int flashPartNo = partNo;
    };

    int skeleton;
    Vec2 hitCorner; ///< of the hit rectangle: its left edge, and how far its bottom is below the top of the screen
    Size hitSize;
    Size heroHitSize;
    std::vector<Limb> limbs;
    bool loopsFirstForm = false;
};

const BossAnatomy& anatomyOf(int skeleton);

} // namespace belmivo
