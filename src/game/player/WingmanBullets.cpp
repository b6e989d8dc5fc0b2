/*
 * Builds projectiles from sprite actions: one loops its animation, the other removes itself when
 * its swing ends.
 */
#include "game/player/WingmanBullets.h"

#include "game/foundation/GameUIHelp.h"

namespace belmivo {

void DarkWingmanBullet::init(std::string_view picture) {
    body = add<Sprite>({}, picture);
    hitSize = body->getContentSize();
    body->run(forever(getBulletAnimation()));
}

Action DarkWingmanBullet::getBulletAnimation() {
    return effectAnimation("bullet/wingman_bullet_5_%d.png", 1, 4);
}

void LightWingmanBullet::init(std::string_view picture, bool flipped) {
    auto* blade = add<Sprite>({.anchor = {flipped ? 0 : 1, 0}, .scale = 1.5f}, picture);
    blade->setFlippedX(flipped);
    // Run twice, this makes 90 degrees in 0.2 s; the blade fades during the second half only.
    const Action swing = rotateBy(0.1f, flipped ? -45 : 45);
    blade->run(swing, spawn(fadeOut(0.1f), swing), [this] { removeFromParent(); });
}

} // namespace belmivo
