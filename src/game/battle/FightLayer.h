// The play layer of a battle: it owns everything that flies, steers the fighter, decides who hits whom, and ends a won
// battle. The checks are in FightLayerHits.cpp.
#pragma once

#include "game/game.h"

namespace belmivo {

class Boss;
class BossLayer;
class Bullet;
class Enemy;
class EnemyBullet;
class EnemyLayer;
class HeroBulletLayer;
class HeroPlane;
class Item;

class FightLayer : public Layer {
public:
    void init();
    void update(float seconds) override;

    /// Ignored while a boss is present.
    void addBoss(int id);
    void moveHeroPlane(const Touch& touch);
    void changeBullet();

    /// The effect of collecting a pick-up.
    void getItem(int id);
    void getDiamond(int count);
    void playPlayerBeHitEffect(Vec2 position);
    /// At most one sound in 0.4 s, however many die.
    void playEnemyDieEffect();

    // The element part of a blow.
    float getAttributeDamage(Enemy* enemy) const;
    float getAttributeDamageForBoss() const;
    static float getHeroBulletAttrDamage(float attack, int attribute, int targetAttribute, float targetDefence);
    float getEnemyAttributeDamage(int attribute, float attack) const;

    void checkHeroLaserHitEnemy();
    void checkWingmanLaserHitEnemy();
    void checkHeroBulletHitEnemy();
    void checkHeroBulletHitBoss();
    void checkEnemyBulletHitHero();
    void checkBossBulletHitHero();
    void checkEnemyHitHero();
    void checkHeroHitItem();
    void checkHeroHitBoss();
    void checkHeroLaserHitBoss();
    void checkWingmanLaserHitBoss();
    /// Not among the checks of a tick: the laser lets enemy bullets through.
    void checkHeroLaserHitEnemyBullet();

    void showGameWinEffect();
    void showGameOverEffect();

    HeroPlane* heroPlane = nullptr;
    HeroBulletLayer* heroBulletLayer = nullptr;
    EnemyLayer* enemyLayer = nullptr;
    BossLayer* bossLayer = nullptr;
    /// Null before the boss arrives and after it has died.
    Boss* boss = nullptr;
    /// Set by the enemy layer when its script reaches the boss, which holds back the victory.
    bool bossPending = false;

private:
    void onExit() override;
    void registerNotification();
    void checkGuide();

    void pauseGame();
    void heroRelife();
    void bossDie();
    void enemyOver();
    void bossStartChange();
    void bossEndChange();
    void warningStart();
    void warningEnd();
    void guideSkill();
    void guideSkillOver();

    void turnOffSoundSmooth();
    void checkEffectOver(float seconds);

    void checkGameWin();
    void checkGetItemOver();
    void gameWinEffectOver();
    void moveHeroPlaneOut();
    void rewardBossChallenge();
    void gameOverEffectOver();

    bool isBossReady() const;
    float bulletDamageForBoss(Bullet* bullet) const;
    void spendBullet(Bullet* bullet, int targetPicture);

    float musicVolume = 1;
    float dieSoundCooldown = 0;
    Frames hitSpark;

    // Hits change the live lists, so each check walks copies, whose room is kept from tick to tick.
    std::vector<Enemy*> enemyCopy;
    std::vector<Bullet*> bulletCopy;
    std::vector<EnemyBullet*> enemyBulletCopy;
    std::vector<Item*> itemCopy;
};

} // namespace belmivo
