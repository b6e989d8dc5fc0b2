// The player's fighter: its stats, energy and rampage, its laser, missiles and wingmen, its death and revival.
#pragma once

#include "game/foundation/Equipment.h"
#include "game/game.h"

#include <array>
#include <cstdint>

namespace engine {
class Particles;
class Skeleton;
} // namespace engine

namespace belmivo {

class Bullet;
class Enemy;
class HeroBulletLayer;
class Wingman;

/// Seconds.
inline constexpr float rampageTime = 3.0f;

class HeroPlane : public Node {
public:
    enum Id { NormalId = 1000, NoAttributeId, FireId, IceId, LightId, DarkId };
    static constexpr int RampageLevel = 5;

    /// The fighter that was made last, for as long as it lives. When there is none, one is made.
    static HeroPlane& getInstance();

    void init();
    /// Starts the main gun.
    void setHeroBulletLayer(HeroBulletLayer* layer);
    void addWingman(HeroBulletLayer* layer);

    // Boxes, in the battle layer's space.

    Size getHeroPlaneSizre() const { return heroSize; }
    Rect getHeroPlaneRect() const { return Rect::around(getPosition(), heroSize); }
    Rect getHeroHitItemRect() const { return Rect::around(getPosition(), pictureSize); }
    Rect getHeroPlaneLaserRect() const { return {getPosition() - Vec2{50, 0}, laserSize}; }

    // Firing (HeroPlane.cpp, HeroPlaneWeapons.cpp).

    /// Starts every weapon, and resumes an interrupted rampage. A fighter that is down stays silent.
    void startShootBullet();
    void stopShootBullet();
    void shootHeroLaser();
    void stopShootHeroLaser();
    /// Ends the beam at this height of the battle layer.
    void setHeroLaserLength(int y);
    int getHeroLaserAttack() const { return static_cast<int>(attack); }
    void shootLightSkill();

    // Damage (HeroPlaneDamage.cpp).

    void beHit(float damage);
    void reLife();
    int getHeroPlaneHp();
    int getHeroMaxHp() const { return static_cast<int>(maxHp); }

    // Pick-ups (HeroPlanePickUps.cpp), and the tutorial's borrowed armour (HeroPlaneGuide.cpp).

    void getBulletUpgradeItem();
    void getRampageItem();
    void getProtectedItem();
    void getAddHpItem();
    void changeArmoured();

    // Looks (HeroPlaneLooks.cpp).

    void addShield();
    void removeShield();
    void hideShield();
    void showShield();
    void addLightPlaneGuard();
    void setHeroColorNormal();
    void hideWingman();
    void showWingman();
    void changeFlame();
    void stopAnimation();
    void clearHeroPlane() {}
    static Action getProtectedEffect();
    static Action getDieAnimation();

    // What the battle reads.

    Sprite* body = nullptr;
    Wingman* leftWingman = nullptr;
    Wingman* rightWingman = nullptr;
    int armouredId = NormalId;
    /// Takes this share off the damage received, and adds it to the guns' damage and interval and to heals.
    float shieldRate = 0;
    float hp = 0;
    float maxHp = 0;
    int attribute = 0;
    float defence = 0;
    float attributeDefence = 0;
    float attack = 0;
    float secondAttack = 0;
    float thirdAttack = 0;
    float attributeAttack = 0;
    int energy = 0;        ///< 1 to 10
    int bulletLevel = 0;   ///< 1 to 5
    float rampageLeft = 0; ///< seconds
    int protectCount = 0;
    bool laserOn = false;
    bool hasWingman = false;
    bool invincible = false;
    bool dead = false;
    bool shooting = false;
    bool guideMode = false;

private:
    static constexpr Size heroSize{50, 50};
    static constexpr int EnergyParticleTag = 9999;

    int model() const { return equipmentModel(armouredId); }
    void initHeroPlaneData();
    void changeArmouredData();
    void setEnergy();
    void setBulletLv();
    void startRampage();
    void startCountdown();
    void heroRampage();
    void countingRampage(float seconds);
    void stopRampage();

    void addRoleSkeleton(int model);
    void addFlame();
    Action getFlameEffect() const;
    void refitFlames(int model, Vec2 left, Vec2 right);
    void showBodyOfModel();
    void setFlamesVisible(bool visible);
    void setEscortVisible(bool visible);
    void showRampageAnimation();
    void stopRampageAnimation();

    void addHeroPlaneLaser();
    void addHeroLaserClippingNode();
    void setLaserOn(bool on);
    void moveHeroLaser();
    void shootMissile();
    void shootNoattributeMissile();
    void shootFireMissile();
    void shootIceMissile();
    void shootLightMissile();
    void shootDarkMissile();
    void shootSalvo(int id);
    void launchMissile(Bullet* missile, float dx);
    static Enemy* searchEnemy(Vec2 point);
    void attachWingmen(int id, HeroBulletLayer* layer, float distance);
    void forEachWingman(void (*act)(Wingman&));
    void addLightSkill();
    void checkLightSkillHitEnemyBullet();

    void createHpNode();
    void showHpNode();
    void loseEnergy();
    void playBeHitEffect();
    void heroDie();
    void heroDrop();
    void playDieAnimation();
    void playGetItemEffect();

    void checkGuide();
    void guide();
    void guideLaser();
    void playAssembly(void (HeroPlane::*then)());
    static Action getArmouredBrokenEffect();
    void showGuideArmoured();
    void addGuideWingman();
    void removeGuideWingman();
    void armouredBroken();

    Skeleton* roleSkeleton = nullptr; ///< shown instead of the body in a rampage; the default fighter has none
    Skeleton* lightSkillSkeleton = nullptr;
    Sprite* lightGuard = nullptr;
    std::array<Sprite*, 5> laserSegments{};
    Sprite* laserHead = nullptr;
    ClippingNode* laserClip = nullptr;
    DrawNode* laserStencil = nullptr;
    Sprite* leftFlame = nullptr;
    Sprite* rightFlame = nullptr; ///< null on a fighter with one engine
    Sprite* shieldPicture = nullptr;
    Sprite* protectBubble = nullptr;
    Particles* itemParticle1 = nullptr;
    Particles* itemParticle2 = nullptr;
    Node* hpNode = nullptr;
    HeroBulletLayer* bulletLayer = nullptr;
    Size pictureSize;
    Size laserSize;
    int missileId = 0;
    int shieldId = 0;
    int star = 0;
    float missileAttack = 0;
    int missileAttribute = 0;
    float missileAttributeAttack = 0;
    int lightSkillAttack = 0;
    Color hitColor;
    bool hitColorRising = false;
    std::int64_t lastEnergyLossTime = 0; ///< by the wall clock
};

} // namespace belmivo
