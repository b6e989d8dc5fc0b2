// One enemy plane: its picture, stats, straight move and death. Ordinary planes are pooled and set up anew for each
// use.
#pragma once

#include "game/game.h"

#include <array>

namespace engine {
class LoadingBar;
class Skeleton;
} // namespace engine

namespace belmivo {

class EnemyBulletShooter;
class LittleEnemyBulletShooter;

class Enemy : public Node {
public:
    /// The size of the picture that an enemy of this id has.
    static Size pictureSize(int id);

    void init();
    /// Sets the enemy up from its row of the enemy table, leaving nothing of an earlier use.
    void setEnemyInfo(int id);
    /// Units per tick, once the per-frame update runs.
    void setEnemyMoveSpeed(Vec2 speed) { moveSpeed = speed; }
    void setDrop2Info(int id, int count);
    /// Variant 0 makes no shooter.
    void createLittleEnemyBulletShooter(int variant, float delay, float bulletSpeed);

    void update(float seconds) override;
    /// The only way to lose hit points. An enemy dies once: later hits do nothing.
    virtual void beHit(float damage);
    virtual void beHitAction();
    void shootBullet(float) {}

    Rect getEnemyRect() const { return Rect::around(getPosition(), hitRect.size()); }
    Size getEnemyContentSize() const { return contentSize; }
    int getNormalAttack() const { return static_cast<int>(normalAttack); }
    int getNormalDef() const { return static_cast<int>(normalDef); }
    int getAttributeDef() const { return static_cast<int>(attributeDef); }
    int getEnemyAttribute() const { return attribute; }
    int getDropId() const { return dropId; }
    int getDropNum() const { return dropNum; }
    int getDropId2() const { return dropId2; }
    int getDropNum2() const { return dropNum2; }
    bool isLittleBoss() const { return littleBoss; }
    void setIsLittleBoss(bool is) { littleBoss = is; }

    /// The fading copies behind a diving summoned plane.
    void showTrail();
    void hideTrail();

    bool isDead = false;
    /// Shots and lasers pass through it; it still rams.
    bool untouchable = false;
    /// Whether a hit that does not kill runs `beHitAction`.
    bool reactToHit = false;
    int enemyId = 0;
    int pictureId = 0;
    float hp = 0;
    float maxHp = 0;
    Sprite* body = nullptr;
    /// Mid-bosses only.
    EnemyBulletShooter* bulletShooter = nullptr;
    LoadingBar* hpBar = nullptr;

protected:
    /// Fades the plane out beyond the sides of the battle's column, where formations wait in a wide screen's view.
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;

private:
    void forgetEarlierUse();
    void initEnemyData();
    void addEnemyFlame();
    void putOutFlames();
    void addHpBar();
    void removeHpBar();
    void announce();
    void playEnemyBoom();
    void boomEffectOver();

    LittleEnemyBulletShooter* littleShooter = nullptr;
    Sprite* hpFrame = nullptr;
    Skeleton* warning = nullptr;
    std::array<Sprite*, 2> flames{};
    Rect hitRect;
    Size contentSize;
    float normalAttack = 0;
    float normalDef = 0;
    float attributeDef = 0;
    int attribute = 0;
    float attributeAttack = 0;
    int score = 0;
    int dropId = 0;
    int dropNum = 0;
    int dropChance = 0; ///< percent
    int dropId2 = 0;
    int dropNum2 = 0;
    float shootInterval = 0; ///< seconds
    bool littleBoss = false;
    Vec2 moveSpeed;
};

/// An enemy that can flicker when hit.
class AutoEnemy : public Enemy {
public:
    virtual void beHitActionFade();
};

} // namespace belmivo
