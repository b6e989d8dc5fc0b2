// The two-stage light: the boss sinks and flashes a narrow beam, and then burns a giant one as it rises again.
#pragma once

#include "game/bosses/BossBulletEmit.h"

namespace belmivo {

class BossBulletEmitBigLight : public BossBulletEmit {
    enum Stage { Idle, NarrowBeam, GiantBeam };

    void createBullet() override;
    void resumeAllBullets() override;
    void clearBossBullet() override;
    void eraseAllBullets() override;
    virtual void lightPower();

    void playLaser1();
    void playLaser2();
    void createBigLightAction();
    void createFloor();
    void stackFloor(float top);
    void createClip();
    Ptr<DrawNode> createStencil() const;
    void resetClip() { stackFloor(850); }
    void playFloor(float seconds);

    int stage = Idle;
    Sprite* chargeSprite = nullptr;
    Weak<BossBullet> beam; ///< the latest
    Weak<Sprite> head;
    ClippingNode* clipper = nullptr; ///< the window on the floor of light
    Node* floorNode = nullptr;
    std::vector<Sprite*> floorPieces; ///< from the top
    bool guidePending = true;
};

} // namespace belmivo
