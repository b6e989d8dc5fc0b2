// The special skill: a gun battery rises from the bottom edge, and its two beams clear the screen.
#include "engine/graphics/Particles.h"
#include "game/battle/FightMenuLayer.h"
#include "game/battle/OfferDialogs.h"
#include "game/foundation/foundation.h"

namespace belmivo {
namespace {

// Used for both the rise and the descent, which brings the battery back to exactly where it
// started.
constexpr float BatteryRise = 180;
// The beam's height factor, passed on to burnOut() as well, so that a beam narrows without
// changing its length.
constexpr float BeamStretch = 1.2f;
/// Longer than any of the bursts lasts.
constexpr float BurstSeconds = 2;

// A beam and its glow share one of these, so they start at the same point and lean the same way.
// The two muzzles have opposite angles, which tilts the beams towards each other.
struct Muzzle {
    Vec2 at;
    float rotation;
};
constexpr Muzzle LeftMuzzle{{105, 130}, 30};
constexpr Muzzle RightMuzzle{{613, 130}, -30};

Node* addFlash(Node& display) {
    const Size screen = visibleSize();
    auto* flash = display.add<ImageView>({.at = {DesignWidth / 2, screen.height / 2}, .z = 3},
                                         "boss_bullet/yellow_bg.png", Vec2{40, 40});
    flash->setContentSize(screen);
    flash->setOpacity(0);
    // Each round takes 0.2 seconds. The 5 up and 5 down cancel out, so the picture flickers and
    // trembles without drifting, until playLight() removes it.
    flash->run(forever(spawn(fadeIn(0.1f), moveBy(0.1f, {0, 5})), spawn(fadeOut(0.1f), moveBy(0.1f, {0, -5}))));

    flash->add<Sprite>({.at = {0, screen.height}, .anchor = {0, 1}}, "boss_bullet/skill_de.png");
    auto* corner = flash->add<Sprite>({.at = {screen.width, 0}, .anchor = {1, 0}}, "boss_bullet/skill_de.png");
    // Flipping both ways turns the top left ornament into one that fits the bottom right corner.
    corner->setFlippedX(true);
    corner->setFlippedY(true);
    return flash;
}

Node* addBeam(Node& display, const Muzzle& muzzle) {
    // Anchored at the middle of its lower end, so the beam turns about the muzzle and stretches
    // away from it.
    Node* beam = display.add<Sprite>({.at = muzzle.at, .anchor = {0.5f, 0}, .rotation = muzzle.rotation},
                                     "boss_bullet/battery_light.png");
    beam->setScaleY(BeamStretch);
    return beam;
}

Node* addGlow(Node& display, const Muzzle& muzzle) {
    return display.add<Particles>({.at = muzzle.at, .z = 1, .rotation = muzzle.rotation}, "particles/guanglizi.plist");
}

// Takes 0.6 seconds: the beam stands for 0.4, then its width shrinks to 0.
Action burnOut() {
    return sequence(wait(0.4f), scaleTo(0.2f, 0, BeamStretch));
}

void clearScreen() {
    post(event::ClearEnemys);
    post(event::ClearBossBullet);
    post(event::UniqueSkill);
}

} // namespace

// Without a charge the click opens the shop and nothing is spent. With one, the battery starts and
// the spent charge is saved at once.
void FightMenuLayer::clickSkillBtn() {
    if (userDataManager().getSkillNum() < 1) {
        add<BuySkillLayer>()->holdGame();
    } else {
        playEffect("sound/hero_skill.mp3");
        upBattery();
        userDataManager().addSkillNum(-1);
        userDataManager().saveUserData();
        showSkillCount();
    }

    // Either branch ends this step of the tutorial. downBattery() later sees GuideReward and
    // leaves the button hidden.
    if (userData().guideStep == GuideFirstBattle) {
        userData().guideStep = GuideReward;
        post(event::GuideSkillOver);
        userDataManager().saveUserData();
    }
}

void FightMenuLayer::upBattery() {
    // Built once and kept. Between uses the holder waits below the screen.
    if (!batteryHolder) {
        addSheet("boss_bullet.plist");
        batteryHolder = add<Node>({.z = 1});
        for (const float side : {-1.0f, 1.0f}) {
            auto* half = batteryHolder->add<Sprite>({}, "boss_bullet/battery.png");
            const Size size = half->getContentSize();
            // The halves meet at the holder's middle: with a width of 300 they stand at -150 and
            // 150. The right one is the same picture, mirrored.
            half->setX(side * size.width / 2);
            half->setFlippedX(side > 0);
            // Half a height below 0 puts the upper edge level with the bottom of the screen, so
            // nothing shows before the rise.
            batteryHolder->setPosition({DesignWidth / 2, -size.height / 2});
        }
    }
    // Hidden for the length of the show, and brought back by downBattery().
    skillButton->setVisible(false);
    batteryHolder->run(easeBackOut(moveBy(0.2f, {0, BatteryRise})), [this] {
        post(event::BatteryUpComplete);
        playLight();
    });
}

void FightMenuLayer::playLight() {
    Node* flash = addFlash(*this);
    Node* leftBeam = addBeam(*this, LeftMuzzle);
    playParticle();
    Node* leftGlow = addGlow(*this, LeftMuzzle);
    Node* rightGlow = addGlow(*this, RightMuzzle);
    // The left beam times the whole scene. The screen is cleared as soon as it appears, and once
    // it has burnt out the battery sinks and the lights go. The beam itself is last in the list,
    // since its own action is running this code.
    leftBeam->run([] { clearScreen(); }, burnOut(),
                  [=, this] {
                      downBattery();
                      for (Node* part : {leftGlow, rightGlow, flash, leftBeam})
                          part->removeFromParent();
                  });
    // Needs no callback: it burns for the same 0.6 seconds and then removes itself.
    addBeam(*this, RightMuzzle)->run(burnOut(), removeSelf());
}

void FightMenuLayer::playParticle() {
    for (const auto& [file, scale] : {std::pair{"particles/kuosan_3.plist", 2.0f},
                                      {"particles/sankai_2.plist", 2.0f},
                                      {"particles/baodian_1.plist", 1.5f}})
        add<Particles>({.at = {DesignWidth / 2, DesignHeight / 2}, .z = 1, .scale = scale}, file)
            ->run(wait(BurstSeconds), removeSelf());
}

// The button returns only when the battery is down, and only if the player has a charge left or
// can buy one.
void FightMenuLayer::downBattery() {
    batteryHolder->run(easeBackIn(moveBy(0.2f, {0, -BatteryRise})), [this] {
        if (userData().guideStep != GuideReward && isSkillWithinReach())
            skillButton->setVisible(true);
    });
}

} // namespace belmivo
