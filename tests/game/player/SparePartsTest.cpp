#include "FighterFixture.h"
#include "game/player/Missile.h"
#include "game/player/NoAttributeWingman.h"
#include "game/player/WingmanBullets.h"

namespace support {
namespace {

class SpareParts : public FighterFixture {};

// No battle shows these, so nothing else would notice a lost picture. The fixture fails a test that logs one.
TEST_F(SpareParts, HaveTheirPictures) {
    for (int model = 1; model <= ModelsPerKind; ++model) {
        fly({.fighter = 1000 + model, .shield = 4000 + model});
        hero().addShield();
        hero().addLightPlaneGuard();
        hero().changeFlame();
        create<Missile>(3000 + model)->getMissileEffect();
    }
    hero().add<Sprite>()->run(HeroPlane::getProtectedEffect(), HeroPlane::getDieAnimation(),
                              NoAttributeWingman::getLaserAnimation(1));
    guns().add<DarkWingmanBullet>({}, "bullet/wingman_bullet_5_1.png");
    const Weak<Node> blade = guns().add<LightWingmanBullet>({}, "bullet/wingman_bullet_4_1.png", true);
    runFor(0.25f);
    EXPECT_EQ(blade.get(), nullptr);
}

} // namespace
} // namespace support
