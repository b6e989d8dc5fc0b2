// Fires each fighter's and wingman's weapons on the preview pages, for show only.
#pragma once

#include "game/player/Volley.h"

#include <array>

namespace belmivo {

/// Flies a fixed step each tick until it leaves the page's firing area.
class PreViewBullet : public Node {
public:
    void init(std::string_view picture) { add<Sprite>({}, picture); }
    void setMoveSpeed(Vec2 speed) { moveSpeed = speed; }
    void update(float seconds) override;

private:
    Vec2 moveSpeed;
};

class PreviewBulletShooter : public Node {
public:
    // The first page fires what is worn; page k fires fighter 1000 + k and wingman 2000 + k.

    void shootFirstPageBullet(Node* page);
    void firstPageRampage(Node* page);
    void shootPreviewBullet(Node* page, int k);
    void shootRampage(Node* page, int k);
    void shootFirstPageWingmanBullet(int id);
    /// Bullets in flight fly on; beams go at once.
    void stopShoot();
    void removeLaser();

    /// Scrolls the dark fighter's beam.
    void update(float seconds) override;

private:
    using Pattern = void (PreviewBulletShooter::*)();
    enum class Fire { Normal, Rampage };

    void startWorn(Node* page, Fire kind);
    void startPage(Node* page, int k, Fire kind);
    void aimAt(Node* page);
    void startFighter(int model, Fire kind);
    void every(float seconds, Pattern pattern);
    void fire(float speed, Volley volley, int z = 0);

    void shootArmoured_0_MiddleBullet();
    void shootArmoured_1_MiddleBullet();
    void shootArmoured_2_MiddleBullet();
    void shootArmoured_3_MiddleBullet();
    void shootArmoured_4_MiddleBullet();
    void shootArmoured_5_MiddleBullet();
    void shootArmoured_1_SideBullet();
    void shootArmoured_2_SideBullet() {}
    void shootArmoured_3_SideBullet() {}
    void shootArmoured_4_SideBullet() {}
    void shootArmoured_5_SideBullet() {}
    void armoured_0_rampage();
    void armoured_1_rampage_middle();
    void armoured_1_rampage_side();
    void armoured_2_rampage();
    void armoured_3_rampage();
    void armoured_4_rampage();
    void armoured_5_rampage();
    void shootWingman_1_bullet();
    void shootWingman_2_bullet();
    void shootWingman_3_bullet();
    void shootWingman_4_bullet();
    void shootWingman_5_bullet();
    void addLaserToPage();
    void addHeroLaserClippingNode();

    // The page owns what is fired onto it, and may be cleared at any time.
    Weak<Node> targetPage;
    std::array<Weak<Sprite>, 4> beamSprites;
    std::array<Weak<Sprite>, 2> beamStrips;
    Weak<ClippingNode> beamClip;
    int counterA = 0; ///< shared by the fighters' centre patterns
    int counterB = 0; ///< shared by the side and wingman patterns
};

} // namespace belmivo
