// How the fighter is hit, dies and comes back.
#include "game/player/HeroPlane.h"

#include "engine/graphics/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/BitmapLabel.h"
#include "game/enemies/EnemyLayer.h"
#include "game/foundation/GameSound.h"
#include "game/foundation/Notifications.h"
#include "game/player/Item.h"

namespace belmivo {

namespace {

constexpr int HpLabelTag = 100;
constexpr int FlashStep = 15;

/// Files and tags, in draw order.
constexpr std::pair<std::string_view, int> DeathParticles[]{{"particles/die_4.plist", 10000},
                                                            {"particles/die_1.plist", 10001},
                                                            {"particles/die_3.plist", 10002},
                                                            {"particles/die_2.plist", 10003}};

} // namespace

// A hit passes three gates in order: invincible or dead fighters ignore it, a protection charge
// swallows it whole whatever its damage, and only then do hit points fall. With shieldRate 0.2 and
// damage 50 the loss is 40, but never under 1% of maxHp, so heavy shielding cannot make a hit
// free.
void HeroPlane::beHit(float damage) {
    if (invincible || dead)
        return;
    if (protectCount > 0) {
        // The count drops before it is tested, so the bubble vanishes on the very hit that uses
        // the last charge.
        protectBubble->setVisible(--protectCount > 0);
        return;
    }
    if (guideMode) // The floor is for the day when single precision runs out: the tutorial cannot be lost.
        hp = std::max(hp - 0.05f * hp, std::numeric_limits<float>::min());
    else
        hp -= std::max((1 - shieldRate) * damage, 0.01f * maxHp);
    loseEnergy();
    // A flash already under way is left alone; restarting it would read back a half-tinted colour
    // and turn the fade round.
    if (!isScheduled(&HeroPlane::playBeHitEffect)) {
        hitColor = body->getColor();
        hitColorRising = false;
        schedule(&HeroPlane::playBeHitEffect, TickSeconds);
    }
    if (hp > 0) {
        showHpNode();
        return;
    }
    post(event::PauseGame);
    post(event::SceneShake);
    post(event::HideEnergy);
    heroDie();
}

// Hits that fall within one reading of the clock cost a single point of energy between them, and a
// rampage costs none.
void HeroPlane::loseEnergy() {
    const std::int64_t now = wallClock();
    if (now <= lastEnergyLossTime || rampageLeft > 0)
        return;
    --energy;
    setBulletLv();
    lastEnergyLossTime = now;
}

// Green and blue fall together, so the picture goes red and back. From white, 255 / 15 gives 17
// ticks down to 0 and 17 up again, where the effect unschedules itself.
void HeroPlane::playBeHitEffect() {
    const int paleness = std::clamp(hitColor.g + (hitColorRising ? FlashStep : -FlashStep), 0, 255);
    hitColor.g = hitColor.b = static_cast<std::uint8_t>(paleness);
    if (paleness == 0)
        hitColorRising = true;
    else if (paleness == 255)
        unschedule(&HeroPlane::playBeHitEffect);
    body->setColor(hitColor);
}

int HeroPlane::getHeroPlaneHp() {
    hp = std::max(hp, 0.0f);
    return static_cast<int>(hp);
}

void HeroPlane::createHpNode() {
    hpNode = add<Node>({.at = {0, 100}, .visible = false});
    hpNode->add<BitmapLabel>({.tag = HpLabelTag}, "100%", "bmfont/hero_hp.fnt");
    hpNode->add<Sprite>({.at = {50, 10}}, "flame/hp.png");
}

void HeroPlane::showHpNode() {
    hpNode->setVisible(true);
    hpNode->child<BitmapLabel>(HpLabelTag)->setText(numbered("%d%%", std::ceil(hp / maxHp * 100)));
    // Drops the hide still pending from an earlier hit, so the label stays for two full seconds
    // after the latest one.
    hpNode->stopAllActions();
    hpNode->run(wait(2), hide());
}

void HeroPlane::heroDie() {
    // Set before anything else, since beHit() and the end of stopRampageAnimation() both look at
    // it.
    dead = true;
    rampageLeft = 0;
    body->setColor(White);
    stopShootBullet();
    heroDrop();
    hpNode->setVisible(false);
    hideWingman();
    playDieAnimation();
}

void HeroPlane::heroDrop() {
    // The level is back at 1 before the first item is made, while the loop counts down from the
    // old one: level 4 drops three upgrades.
    for (int level = std::exchange(bulletLevel, 1); level > 1; --level) {
        EnemyLayer* field = EnemyLayer::getInstance();
        Item* item = field->getItem();
        item->setItemInfo(Item::BulletUpgrade);
        item->setItemPos(getPosition());
        field->addChild(item);
        field->liveItems.push_back(item);
        item->itemMove();
    }
}

void HeroPlane::playDieAnimation() {
    playEffect("sound/hero_die.mp3");
    body->setVisible(false);
    if (roleSkeleton)
        roleSkeleton->setVisible(false);
    stopAnimation();
    // The burst particles are found again by tag and cleared after 1.5 seconds, and only then is
    // HeroDie posted.
    run(wait(1.5f), [this] {
        for (const auto& [file, tag] : DeathParticles)
            removeChildByTag(tag);
        post(event::HeroDie);
    });
    for (const auto& [file, tag] : DeathParticles)
        add<Particles>({.tag = tag}, file, Particles::Relative);
}

// The fighter rises from the bottom edge for half a second, then starts shooting, and stays
// invincible for two seconds more, 2.5 in all. Hit points are full from the start.
void HeroPlane::reLife() {
    invincible = true;
    dead = false;
    body->setVisible(true);
    body->stopAllActions();
    showWingman();
    setPosition({DesignWidth / 2, 0});
    run(
        moveBy(0.5f, {0, 200}), [this] { startShootBullet(); }, wait(2), [this] { invincible = false; });
    hp = maxHp;
}

} // namespace belmivo
