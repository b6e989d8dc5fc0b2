// A pick-up floating in the battle. Items are pooled: `setItemInfo` makes one as good as new.
#pragma once

#include "game/game.h"

#include <array>

namespace belmivo {

/// Frames in each kind's animation, by id - 1.
inline constexpr std::array item_effet_count{13, 11, 18, 4, 6, 7, 6, 2, 12};

class Item : public Node {
public:
    enum Id {
        BulletUpgrade = 1,
        Rampage,
        Protect,
        SmallDiamond,
        MediumDiamond,
        LargeDiamond,
        ColorDiamond,
        Hp,
        SkillCharge,
        ArmourBox,
    };
    /// The tag of a diamond's fall, which the fighter's magnet stops.
    static constexpr int FallTag = 101;

    static constexpr bool isDiamond(int id) { return id >= SmallDiamond && id <= ColorDiamond; }

    void init();
    /// A diamond waits for the magnet; the other kinds bounce about the screen.
    void update(float seconds) override;

    void setItemInfo(int id);
    /// Keeps the item inside the field's sides.
    void setItemPos(Vec2 position);
    void itemMove();
    void moveToHero();
    void moveArmouredToHero();
    /// Called before the item goes back to the pool.
    void unused();
    void addCircle();
    void diamondMoveToHero(float /*seconds*/) {}

    int getItemId() const { return itemId; }
    Rect getItemRect() const { return Rect::around(getPosition(), body->getContentSize()); }

private:
    void diamondMove();
    void followMagnet();
    void bounce();
    void approachHero(float share);

    Sprite* body = nullptr;
    Sprite* circle = nullptr;
    int itemId = 0;
    Vec2 drift; ///< units per tick
    bool pulled = false;
};

} // namespace belmivo
