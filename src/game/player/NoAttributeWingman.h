// The laser wingman: every four seconds a short beam, which the battle cuts at the first thing that it meets.
#pragma once

#include "game/player/Wingman.h"

namespace belmivo {

class NoAttributeWingman : public Wingman {
public:
    void init(int id, HeroBulletLayer* layer, int side) override;
    void shootBullet() override;
    Rect getLaserRect() const override;
    void setLaserLength(Vec2 end) override;

    /// Holds the beam up for good.
    void rampage();
    void cancelRampage();
    /// The three pictures of the beam's base (0) or body (1).
    static Action getLaserAnimation(int part);

private:
    void shootNoAttributeBullet();
    Vec2 getBattlePosition() const { return getParent()->getPosition() + getPosition(); }

    Sprite* beamBase = nullptr;
    Sprite* beamBody = nullptr;
    Sprite* beamHead = nullptr;
    ClippingNode* clip = nullptr; ///< hidden between beams, which saves drawing its stencil
    DrawNode* stencil = nullptr;
};

} // namespace belmivo
