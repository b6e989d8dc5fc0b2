// What the pick-ups do for the fighter.
#include "game/player/HeroPlane.h"

#include "engine/graphics/Particles.h"
#include "game/foundation/Notifications.h"
#include "game/player/HeroBulletLayer.h"

namespace belmivo {

namespace {

constexpr float SparkleGlobalZ = 999999;

} // namespace

// Reaching the top level, or picking up another upgrade there, fills the rampage timer. Below it
// the new level is fired at once, except during a rampage, whose shot would be replaced.
void HeroPlane::getBulletUpgradeItem() {
    bulletLevel = std::min(bulletLevel + 1, RampageLevel);
    setEnergy();
    if (bulletLevel == RampageLevel) {
        rampageLeft = rampageTime;
        if (shooting)
            startRampage();
    } else if (shooting && rampageLeft <= 0) {
        bulletLayer->shootBullet(bulletLevel);
    }
    playGetItemEffect();
}

void HeroPlane::getRampageItem() {
    // Refills the timer and tests what was left in it before: a rampage still running is
    // prolonged, not started again.
    if (std::exchange(rampageLeft, rampageTime) <= 0 && shooting)
        startRampage();
    post(event::GetRampageItem);
    playGetItemEffect();
}

void HeroPlane::getProtectedItem() {
    playGetItemEffect();
    // Charges do not stack: an item picked up while one is held only plays its effect.
    if (protectCount <= 0) {
        ++protectCount;
        protectBubble->setVisible(true);
    }
}

void HeroPlane::getAddHpItem() {
    // The shield rate raises the gain. With maxHp 1000 and a rate of 0.25 it is 500, so 700 hit
    // points become 1000, not 1200.
    hp = std::min(maxHp, hp + std::trunc(maxHp * (0.25f + shieldRate)));
    post(event::UpdateHp);
    showHpNode();
    playGetItemEffect();
}

void HeroPlane::playGetItemEffect() {
    // The two pointers double as a busy flag: items taken within 0.7 seconds share one sparkle.
    // The delayed step must null them, or no later sparkle would appear.
    if (itemParticle1 || itemParticle2)
        return;
    const auto sparkle = [this](std::string_view file) {
        auto* particles = add<Particles>({}, file, Particles::Relative);
        particles->setGlobalZ(SparkleGlobalZ);
        return particles;
    };
    itemParticle1 = sparkle("particles/get_item_1.plist");
    itemParticle2 = sparkle("particles/get_item_2.plist");
    run(wait(0.7f), [this] {
        std::exchange(itemParticle1, nullptr)->removeFromParent();
        std::exchange(itemParticle2, nullptr)->removeFromParent();
    });
}

} // namespace belmivo
