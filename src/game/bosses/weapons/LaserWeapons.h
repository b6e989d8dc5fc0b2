// The weapon parts that fire beams. A beam never flies: it hurts while it is shown and has a hit size.
#pragma once

#include "game/bosses/BossBulletEmit.h"

#include <deque>

namespace belmivo {

/// Two columns of segments that scroll down for as long as the part is charged.
class BossBulletEmitLaser : public BossBulletEmit {
    using Column = std::deque<Ptr<BossBullet>>; ///< from the top

    void onEnter() override;
    void emit(float seconds) override;
    void resumeAllBullets() override;
    Hazard hazardOf(BossBullet& segment) const override;
    void createClipper();
    void createStencil(DrawNode* stencil, float dx) const;
    void createLaser(Column& column, float dx);
    void resetLaser(Column& column) const;

    Column leftSegments;
    Column rightSegments;
    ClippingNode* clipper = nullptr;
    DrawNode* stencilNode = nullptr;
    Node* laserNode = nullptr;
    float laserBaseY = 0;
    float scrollTime = 0;
    bool volleyDone = false;
};

/// Two warning lines, and then two beams that flash and narrow away.
class BossBulletEmitLaser2 : public BossBulletEmit {
public:
    float getHeight(const BossBullet* beam) const { return beam->getY() + getY(); }
    void setBulletsVisible(bool visible);
    void resetLaser();

private:
    void onEnter() override;
    void emit(float seconds) override;
    void resumeAllBullets() override;
    void createPower() override;
    void playFire() override;
    void createLaser();
    Sprite* createLine(float x);
    void playLaser();

    bool volleyDone = false;
    bool firing = false;
    Sprite* chargeLeft = nullptr;
    Sprite* chargeRight = nullptr;
    Sprite* warnLeft = nullptr;
    Sprite* warnRight = nullptr;
};

/// A short flash of a beam, towards where the fighter was or in a fixed direction.
class BossBulletEmitLockLaser : public BossBulletEmit {
    Vec2 getLaserDstPos() const override { return aimPoint; }
    void resumeAllBullets() override;
    void createBullet() override;
    bool isFixed() const { return isRecord({1051, 1052, 1053, 1054}); }
    void createLock();
    void playEyeAction();
    void playLaser(BossBullet* beam);

    Sprite* eye = nullptr;
    Vec2 aimPoint; ///< in the battle's space
};

/// A ball of light grows for a second, and becomes a beam.
class BossBulletEmitSingleLight : public BossBulletEmit {
    void createBullet() override;
    void playLaser(BossBullet* beam);
};

} // namespace belmivo
