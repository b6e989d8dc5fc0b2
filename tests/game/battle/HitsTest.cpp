/*
 * Measures what hits cost enemies, bosses and the fighter. Helpers put enemies and motionless
 * shots at chosen places; a test then runs a tick or calls one check of the fight layer directly,
 * and compares the loss of hp with the damage formula. Calling a check directly keeps the rest of
 * the battle from moving or adding hits in between. Boss tests first wait for the arrival, with
 * the fighter invincible and its own fire stopped, and lift the invincibility just before the hit
 * to be measured.
 */
#include "game/bosses/Boss.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/Item.h"
#include "game/player/Wingman.h"
#include "support/game/BattleFixture.h"

namespace support {
namespace {

// Enough to outlive the shots of a test. Floats of this size step by 1/128, so losses in quarters
// come out exact, while fifths need a tolerance.
constexpr float PlentyHp = 100000;
constexpr int IcyEnemy = 1011;
constexpr int ArmouredEnemy = 1009;
constexpr int Fire = 1;

class Hits : public BattleFixture {
protected:
    Enemy* placeEnemy(int id, Vec2 position) {
        Enemy* enemy = enemies().addEnemy(id);
        enemy->setPosition(position);
        enemy->hp = enemy->maxHp = PlentyHp;
        return enemy;
    }

    void placeShot(Vec2 position, const BulletData& damage = {.attack = 100}) {
        const Ptr<Bullet> shot = fight().heroBulletLayer->getBullet();
        shot->setBullet("bullet/hero_bullet_4_3.png");
        // Without speed the shot is still in its place when the hits are checked.
        shot->setMoveSpeed({});
        fight().heroBulletLayer->launch(shot, position, 1, damage);
    }

    void placeHostileShot(int element, int elementAttack, int attack) {
        const Ptr<EnemyBullet> shot = enemies().getEnemyBullet();
        shot->setBullet("bullet/hero_bullet_4_3.png");
        shot->setEnemyBulletData(element, elementAttack, attack);
        // It lies on the fighter, so it hits at the next check unless the fighter is moved.
        shot->setPosition(hero().getPosition());
        enemies().addBullet(shot);
    }

    /// The boss has arrived, and stands before a silent fighter that it cannot hurt.
    Boss& meetBoss(int id) {
        // The tests that measure damage to the fighter have to switch this off again.
        hero().invincible = true;
        fight().addBoss(id);
        return awaitBoss();
    }

    Boss& awaitBoss() {
        // An assertion that returns cannot be used in a function with a result, so a boss that
        // does not arrive is reported here and the test goes on.
        EXPECT_TRUE(runUntil([&] {
            // Repeated at every look, as one call would not last if the fighter took up its fire
            // again while waiting; stray shots would spoil the measured losses.
            hero().stopShootBullet();
            return !fight().boss->suspended;
        }));
        return *fight().boss;
    }

    std::size_t shotsLeft() { return fight().heroBulletLayer->liveBullets.size(); }
    static float lost(const Enemy* enemy) { return PlentyHp - enemy->hp; }
};

TEST_F(Hits, AShotDealsItsOwnElementWithTheShieldBonusToEveryEnemyUnderIt) {
    startQuietBattle();
    hero().shieldRate = 0.25f;
    const Enemy* icy = placeEnemy(IcyEnemy, {200, 800});
    const Enemy* armoured = placeEnemy(ArmouredEnemy, {205, 800});
    placeShot({200, 800}, {.attribute = Fire, .attributeAttack = 40, .attack = 100});
    tick();
    // The element's 40 is doubled to 80 against the icy enemy and stays 40 against the other. The
    // shield bonus of a quarter applies to the whole sum, after the defence is taken off.
    EXPECT_EQ(lost(icy), (100 - icy->getNormalDef() + 80) * 1.25f);
    EXPECT_EQ(lost(armoured), (100 - armoured->getNormalDef() + 40) * 1.25f);
    // One shot has hit both enemies and is then spent.
    EXPECT_EQ(shotsLeft(), 0u);
}

TEST_F(Hits, EnemiesThatAreEnteringOrUntouchableLetShotsPassButStillRam) {
    startQuietBattle();
    // The border lies at y = 1200: an enemy on it can be hit, one unit higher it cannot.
    const Enemy* entering = placeEnemy(IcyEnemy, {100, 1201});
    const Enemy* entered = placeEnemy(IcyEnemy, {300, 1200});
    Enemy* ghost = placeEnemy(IcyEnemy, {500, 800});
    ghost->untouchable = true;
    for (const Vec2 position : {Vec2{100, 1201}, {300, 1200}, {500, 800}})
        placeShot(position);
    fight().checkHeroBulletHitEnemy();
    EXPECT_EQ(lost(entering), 0);
    EXPECT_GT(lost(entered), 0);
    EXPECT_EQ(lost(ghost), 0);

    ghost->setPosition(hero().getPosition());
    fight().checkEnemyHitHero();
    // Ramming destroys the enemy whatever its hp, and costs the fighter the enemy's full attack
    // with no defence taken off.
    EXPECT_TRUE(ghost->isDead);
    EXPECT_EQ(hero().maxHp - hero().hp, ghost->getNormalAttack());
}

TEST_F(Hits, TheFightersLaserPassesThroughEveryEnemyInItsReach) {
    userDataManager().addEqument(1005);
    userData().curArmouredId = 1005;
    startQuietBattle();
    hero().shootHeroLaser();
    Enemy* near = placeEnemy(ArmouredEnemy, {360, 500});
    // The beam ends between 1180 and 1181. That the far enemy loses as much as the near one shows
    // that the beam is not weakened on its way.
    const Enemy* far = placeEnemy(ArmouredEnemy, {360, 1180});
    const Enemy* tooFar = placeEnemy(ArmouredEnemy, {360, 1181});
    fight().checkHeroLaserHitEnemy();
    EXPECT_NEAR(lost(near), hero().getHeroLaserAttack() - near->getNormalDef() + hero().attributeAttack, 0.01f);
    EXPECT_EQ(lost(far), lost(near));
    EXPECT_EQ(lost(tooFar), 0);
}

TEST_F(Hits, AWingmansLaserHitsOnlyTheLowestEnemyAlsoOnAWideScreen) {
    settings.size = {960, 1280};
    launchSkippingLoading();
    userDataManager().addEqument(2001);
    userData().curWingmanId = 2001;
    startQuietBattle();
    Wingman* wingman = hero().leftWingman;
    wingman->shootBullet();
    ASSERT_TRUE(runUntil([&] { return wingman->getLaserEnable(); }));

    // The wingman's place is relative to the fighter, and the enemies stand in the same column, so
    // the margin of the wide screen must not enter the sum.
    const float x = hero().getX() + wingman->getX();
    // The lowest enemy is added second, so neither the first nor the last place in the list could
    // pass for the right choice.
    const Enemy* high = placeEnemy(IcyEnemy, {x, 900});
    const Enemy* low = placeEnemy(IcyEnemy, {x, 600});
    const Enemy* middle = placeEnemy(IcyEnemy, {x, 750});
    fight().checkWingmanLaserHitEnemy();
    // A wingman's laser deals a fifth of its attack less defence at a check, with no part for the
    // element.
    EXPECT_NEAR(lost(low), (wingman->getWingmanLaserNormalAttack() - low->getNormalDef()) / 5, 0.01f);
    EXPECT_EQ(lost(middle) + lost(high), 0);
}

TEST_F(Hits, AHostileShotMeetsTheFightersDefencesAndIsSpent) {
    startQuietBattle();
    hero().attribute = Fire;
    hero().attributeDefence = 15;
    placeHostileShot(Fire, 40, 100);
    tick();
    // The shot has the fighter's own element, so the element's defence counts: 40 - 15 = 25, added
    // to the normal part.
    EXPECT_EQ(hero().maxHp - hero().hp, 100 - hero().defence + 25);
    EXPECT_TRUE(enemies().liveEnemyBullets.empty());
}

TEST_F(Hits, AFighterThatFallsTakesNoFurtherHitInThatTick) {
    startQuietBattle();
    placeHostileShot(0, 0, 1000000);
    placeHostileShot(0, 0, 1000000);
    const Enemy* rammer = placeEnemy(IcyEnemy, hero().getPosition());
    tick();
    EXPECT_TRUE(hero().dead);
    // The first shot kills and is spent. The second stays in the air and the rammer stays alive,
    // because the checks stop at a fallen fighter.
    EXPECT_EQ(enemies().liveEnemyBullets.size(), 1u);
    EXPECT_FALSE(rammer->isDead);
}

TEST_F(Hits, PickUpsGiveDiamondsAndCharges) {
    startQuietBattle();
    for (const int id :
         {Item::SmallDiamond, Item::MediumDiamond, Item::LargeDiamond, Item::ColorDiamond, Item::SkillCharge})
        enemies().addItem(id)->setItemPos(hero().getPosition());
    runFor(1.1f);
    EXPECT_EQ(enemies().getItemNum(), 0);
    // The diamonds go to the count of the battle, and a relaunch in the middle of it loses them:
    // the wallet still has 100. The charge, however, is saved at once.
    EXPECT_EQ(hud().diamondLabel->getText(), "66");
    EXPECT_EQ(hud().skillCountLabel->getText(), "x2");
    launchSkippingLoading();
    EXPECT_EQ(userData().skillNum, 2);
    EXPECT_EQ(userData().diamonds, 100);
}

// The sound front has a guard of its own, of 0.68 s, which drops the second sound; the layer holds back the third.
TEST_F(Hits, ManyDeathsAtOnceMakeOneSound) {
    startQuietBattle();
    // The calls come at 0, 0.5, 0.75 and 0.95 s. At 0.75 s the front would let the sound pass, but
    // the layer has sent one only 0.25 s before; at 0.95 s both agree, and the second sound is
    // heard.
    for (const auto& [pause, heard] : {std::pair{0.0f, 1}, {0.5f, 1}, {0.25f, 1}, {0.2f, 2}}) {
        runFor(pause);
        for (int count = 0; count < 20; ++count)
            fight().playEnemyDieEffect();
        EXPECT_EQ(sounds.count("sound/little_enemy_die.mp3"), heard);
    }
}

TEST_F(Hits, TheBossFeelsTheFightersElementAndNotTheShots) {
    startQuietBattle();
    Boss& boss = meetBoss(3002);
    // Numbers that add up to 5 are opposites, so the fighter's 30 count as 60. The 1000 on the
    // shot must not appear in the loss.
    hero().attribute = 5 - boss.stat.attribute;
    hero().attributeAttack = 30;
    const float before = boss.hp;
    placeShot(boss.getRect().center(), {.attributeAttack = 1000, .attack = 100});
    fight().checkHeroBulletHitBoss();
    EXPECT_NEAR(before - boss.hp, 100 - boss.stat.defence + 60, 0.1f);
}

TEST_F(Hits, AWeaponPartOfTheSecondPhaseTakesOneShotATick) {
    startQuietBattle();
    Boss& boss = meetBoss(3002);
    // Taking all its hp does not end this boss but moves it to its second phase, for whose entry
    // the test has to wait again.
    boss.setHarm(boss.hp);
    awaitBoss();
    ASSERT_EQ(boss.phase, 2);
    // The part is looked for in the whole scene, so it must also be one of the boss's current
    // emitters.
    BossBulletEmit* part = findWhere<BossBulletEmit>(
        [&](BossBulletEmit& each) { return each.partNo == 4 && std::ranges::count(boss.emitters, &each); });
    ASSERT_TRUE(part);

    const float before = part->hp;
    const std::size_t shots = shotsLeft();
    placeShot(part->getRect().origin());
    placeShot(part->getRect().origin());
    fight().checkHeroBulletHitBoss();
    EXPECT_NEAR(before - part->hp, 100 - boss.stat.defence + std::max(fight().getAttributeDamageForBoss(), 0.0f), 0.1f);
    // Of the two shots on the part one is spent and one is left, besides those that were in the
    // air before.
    EXPECT_EQ(shotsLeft(), shots + 1);
}

TEST_F(Hits, TheBossKillsByTouchOnlyOnceItHasArrived) {
    startQuietBattle();
    // The boss is added directly, since meetBoss() would make the fighter invincible.
    fight().addBoss(3001);
    Boss& boss = *fight().boss;
    const Vec2 start = hero().getPosition();
    hero().setPosition(boss.getRect().center());
    fight().checkHeroHitBoss();
    EXPECT_FALSE(hero().dead);

    // The fighter steps aside, so that it does not touch the boss at the moment of its arrival.
    hero().setPosition(start);
    awaitBoss();
    hero().setPosition(boss.getRect().center());
    fight().checkHeroHitBoss();
    EXPECT_TRUE(hero().dead);
}

TEST_F(Hits, ABossShotDealsTheBossesAttackTimesThePartsFactor) {
    startQuietBattle();
    Boss& boss = meetBoss(3001);
    const auto hasFired = [](BossBulletEmit* part) {
        // The check for an empty list must come first, as the second half reads element 0.
        return !part->getHazards().empty() && part->getHazards()[0].armed;
    };
    ASSERT_TRUE(runUntil([&] { return std::ranges::any_of(boss.getEmitters(), hasFired); }));
    BossBulletEmit* part = *std::ranges::find_if(boss.getEmitters(), hasFired);
    // Parts without hp drop out, so the loss comes from the chosen part alone.
    for (BossBulletEmit* other : boss.getEmitters())
        other->hp = other == part ? other->hp : 0;

    // The two factors differ, to show that the damage uses 2.5 and not 2. The factor applies
    // before the defence: attack 100 against defence 20 would give 230, not 200.
    part->per = 2.5f;
    part->perInt = 2;
    hero().invincible = false;
    hero().setPosition(part->getHazards()[0].box.center());
    fight().checkBossBulletHitHero();
    EXPECT_NEAR(hero().maxHp - hero().hp, 2.5f * boss.stat.attack - hero().defence, 0.01f);
}

TEST_F(Hits, ALastingBeamDealsAFifthWithoutTheElementRuleAndStays) {
    startQuietBattle();
    Boss& boss = meetBoss(3005);
    // The search compares the weapon type in each part's data, and the parts of the first phase
    // must contain such a weapon.
    BossBulletEmit* breath = *std::ranges::find(boss.emitters1, BigLightWeapon,
                                                [](BossBulletEmit* part) { return part->emitterData->type; });
    for (BossBulletEmit* other : boss.emitters1)
        other->hp = other == breath ? other->hp : 0;
    // Asking the part directly tells a beam that stays from a shot that is spent on its hit.
    const auto burns = [&] { return breath->hitHero(hero().getHeroPlaneRect()) == BossBulletEmit::LastingHit; };
    ASSERT_TRUE(runUntil(burns, 30));

    breath->per = breath->perInt = 1;
    boss.stat.attributeAttack = 40;
    // Opposite elements would double the 40 to 80; the sum below adds it once, as a lasting beam
    // leaves the element rule out.
    hero().attribute = 5 - boss.stat.attribute;
    hero().invincible = false;
    fight().checkBossBulletHitHero();
    EXPECT_NEAR(hero().maxHp - hero().hp, (boss.stat.attack - hero().defence + 40) / 5, 0.01f);
    // The beam is still burning after its hit.
    EXPECT_TRUE(burns());
}

TEST_F(Hits, LasersDealTheBossAFifthWithoutTheShieldBonusOnceItHasArrived) {
    userDataManager().addEqument(1005);
    userDataManager().addEqument(2001);
    userData().curArmouredId = 1005;
    userData().curWingmanId = 2001;
    startQuietBattle();
    Boss& boss = meetBoss(3002);
    // Set so that a bonus, if it were applied, would raise the losses below by a quarter.
    hero().shieldRate = 0.25f;
    hero().shootHeroLaser();
    Wingman* wingman = hero().leftWingman;
    wingman->shootBullet();
    ASSERT_TRUE(runUntil([&] { return wingman->getLaserEnable(); }));
    // With the right wingman's laser on as well, the loss could not be put down to one beam.
    ASSERT_FALSE(hero().rightWingman->getLaserEnable());
    const auto damageOf = [&](void (FightLayer::*check)()) {
        const float before = boss.hp;
        (fight().*check)();
        return before - boss.hp;
    };

    // Under the boss's centre the beams can reach it.
    hero().setPosition({boss.getRect().center().x, 200});
    EXPECT_NEAR(damageOf(&FightLayer::checkHeroLaserHitBoss),
                (hero().getHeroLaserAttack() - boss.stat.defence + fight().getAttributeDamageForBoss()) / 5, 0.01f);
    EXPECT_NEAR(damageOf(&FightLayer::checkWingmanLaserHitBoss),
                (wingman->getWingmanLaserNormalAttack() - boss.stat.defence) / 5, 0.01f);
    // A suspended boss counts as not arrived, and neither laser may hurt it.
    boss.suspended = true;
    EXPECT_EQ(damageOf(&FightLayer::checkHeroLaserHitBoss) + damageOf(&FightLayer::checkWingmanLaserHitBoss), 0);
}

TEST_F(Hits, TheBossesShieldSwallowsShotsOnlyWhileItIsUp) {
    startQuietBattle();
    Boss& boss = meetBoss(ShieldedType);
    boss.setHarm(boss.hp);
    awaitBoss();
    for (const bool up : {true, false}) {
        // The comma expression stops the fire before it looks. Waiting for an empty sky makes sure
        // that the loss comes from the one shot placed below.
        ASSERT_TRUE(runUntil([&] { return hero().stopShootBullet(), boss.shieldUp == up && shotsLeft() == 0; }, 60));
        const float before = boss.hp;
        placeShot(boss.getRect().center());
        fight().checkHeroBulletHitBoss();
        EXPECT_EQ(shotsLeft(), 0u);
        // The shot is spent in both rounds, but hp stays unchanged only in the round with the
        // shield up.
        EXPECT_EQ(boss.hp == before, up);
    }
}

} // namespace
} // namespace support
