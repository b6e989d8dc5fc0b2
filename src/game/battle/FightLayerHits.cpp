// The play layer's checks of who hits whom, and what a pick-up does.
#include "game/battle/BattleRules.h"
#include "game/battle/FightLayer.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/foundation/foundation.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/HeroPlane.h"
#include "game/player/Item.h"
#include "game/player/Wingman.h"

namespace belmivo {
namespace {

// An enemy cannot be shot until it is this far below the top edge.
constexpr float ShotMargin = 80;
// Only the hero's own laser uses this wider margin. Hero bullets and wingman lasers go by
// ShotMargin.
constexpr float LaserMargin = 100;
/// Beams hit on every tick, so most of them deal only a part of their attack each time.
constexpr float BeamDivisor = 5;
// Length given back to the hero's beam whenever it does not touch a boss that is ready to be hit.
constexpr int FullLaserLength = 2000;
// Dealt to an enemy that flies into the hero, through the same beHit() as any shot.
constexpr float RammingDamage = 10000000;
// Dealt to the hero on each tick in which he touches the boss or one of its live parts.
constexpr float BossContactDamage = 100000;
/// Tells a bullet that it has exploded on the boss.
constexpr int BossPicture = 3000;
constexpr int SparkZ = 10;

// Plain pointers will do in the copies: whatever a hit drops lives until the end of the tick.
template <class T>
const std::vector<T*>& oldestFirst(const auto& live, std::vector<T*>& copy) {
    // The copy lets a check remove bullets or items from the live list while it loops. The
    // returned reference points into the caller's own vector, so the next call with the same
    // vector overwrites it. Nested loops therefore need different copies, as bulletCopy and
    // enemyCopy are.
    copy.assign(live.begin(), live.end());
    return copy;
}

template <class T>
const std::vector<T*>& newestFirst(const auto& live, std::vector<T*>& copy) {
    // Reversed, so what was added to the list last is checked first.
    copy.assign(live.rbegin(), live.rend());
    return copy;
}

// Heights grow upwards, so an enemy comes into range by sinking. With a visible height of 1280 and
// a margin of 80 it can be hit from y = 1200 down.
bool isTarget(const Enemy* enemy, float margin) {
    return !enemy->isDead && !enemy->untouchable && enemy->getY() <= visibleSize().height - margin;
}

// Both wingman pointers must be set whenever hasWingman is true, because they are used here
// without a null check.
void forEachWingmanLaser(HeroPlane* hero, const auto& check) {
    if (!hero->hasWingman)
        return;
    for (Wingman* wingman : {hero->leftWingman, hero->rightWingman})
        if (wingman->getLaserEnable())
            check(wingman);
}

// Stands in for a target's position when a wingman's beam meets nothing, so that the beam spans
// the height of the screen.
Vec2 fullWingmanLaser() {
    return {0, visibleSize().height};
}

} // namespace

// The order matters for the wingmen's beams. The enemy check sets their length first. The boss
// check comes last and sets it again, but only while the boss can be hit; otherwise the length
// from the enemy check stands.
void FightLayer::update(float) {
    checkHeroLaserHitEnemy();
    checkWingmanLaserHitEnemy();
    checkHeroBulletHitEnemy();
    checkHeroBulletHitBoss();
    checkEnemyBulletHitHero();
    checkBossBulletHitHero();
    checkEnemyHitHero();
    checkHeroHitItem();
    checkHeroHitBoss();
    checkHeroLaserHitBoss();
    checkWingmanLaserHitBoss();
}

// Takes the attacker's values as arguments because a bullet carries its own attribute and attack.
// The laser goes through getAttributeDamage(), which reads them from the hero.
float FightLayer::getHeroBulletAttrDamage(float attack, int attribute, int targetAttribute, float targetDefence) {
    return elementDamage(attack, attribute, targetAttribute, targetDefence);
}

float FightLayer::getAttributeDamage(Enemy* enemy) const {
    return elementDamage(heroPlane->attributeAttack, heroPlane->attribute, enemy->getEnemyAttribute(),
                         enemy->getAttributeDef());
}

// Goes by the hero's attribute for his laser and his bullets alike. Against the boss, a bullet
// adds only its plain attack.
float FightLayer::getAttributeDamageForBoss() const {
    return elementDamage(heroPlane->attributeAttack, heroPlane->attribute, boss->stat.attribute,
                         boss->stat.attributeDefence);
}

// The opposite direction: here the hero defends, with his own attribute and attribute defence.
float FightLayer::getEnemyAttributeDamage(int attribute, float attack) const {
    return elementDamage(attack, attribute, heroPlane->attribute, heroPlane->attributeDefence);
}

// The null test comes first, so callers that pass this check may use boss freely. A suspended boss
// counts as not ready even with hp left.
bool FightLayer::isBossReady() const {
    return boss && boss->hp > 0 && !boss->suspended;
}

// The shield rate raises the whole blow, element included: a blow of 100 at a rate of 0.25 becomes
// 125.
float FightLayer::bulletDamageForBoss(Bullet* bullet) const {
    return blowDamage(bullet->getBulletData().attack, boss->stat.defence, getAttributeDamageForBoss()) *
           (1 + heroPlane->shieldRate);
}

// The explosion is played before the bullet leaves the layer's data. The picture id tells the
// bullet what it struck: an enemy's pictureId or BossPicture.
void FightLayer::spendBullet(Bullet* bullet, int targetPicture) {
    bullet->playBoomEffect(targetPicture);
    heroBulletLayer->removeBulletFromData(bullet);
}

// Pierces: every enemy in the beam is hit in the same tick, and with the full blow, not divided by
// BeamDivisor.
void FightLayer::checkHeroLaserHitEnemy() {
    if (!heroPlane->laserOn)
        return;
    const Rect laser = heroPlane->getHeroPlaneLaserRect();
    for (Enemy* enemy : newestFirst(enemyLayer->liveEnemies, enemyCopy))
        if (isTarget(enemy, LaserMargin) && laser.intersects(enemy->getEnemyRect()))
            enemy->beHit(blowDamage(heroPlane->getHeroLaserAttack(), enemy->getNormalDef(), getAttributeDamage(enemy)) *
                         (1 + heroPlane->shieldRate));
}

// Unlike the hero's laser, a wingman's beam stops at the first enemy in its way. The beam rises
// from below, so that is the lowest one it touches, and only that one is hurt. The blow has no
// elemental part.
void FightLayer::checkWingmanLaserHitEnemy() {
    forEachWingmanLaser(heroPlane, [this](Wingman* wingman) {
        const Rect laser = wingman->getLaserRect();
        Enemy* lowest = nullptr;
        // The copy is filled anew for each wingman, so the second one sees the enemy list as the
        // first one's hit left it. The isDead test then skips an enemy that this hit has killed.
        for (Enemy* enemy : newestFirst(enemyLayer->liveEnemies, enemyCopy))
            if (isTarget(enemy, ShotMargin) && laser.intersects(enemy->getEnemyRect()) &&
                (!lowest || enemy->getY() < lowest->getY()))
                lowest = enemy;
        // Set on every tick, hit or not, so the beam grows back once its target is gone.
        wingman->setLaserLength(lowest ? lowest->getPosition() : fullWingmanLaser());
        if (lowest)
            lowest->beHit(blowDamage(wingman->getWingmanLaserNormalAttack(), lowest->getNormalDef()) / BeamDivisor);
    });
}

void FightLayer::checkHeroBulletHitEnemy() {
    // Copied once for all enemies. A bullet spent on one enemy stays in this copy, so it also
    // hurts another enemy that it overlaps in the same tick.
    const auto& bullets = newestFirst(heroBulletLayer->liveBullets, bulletCopy);
    for (Enemy* enemy : newestFirst(enemyLayer->liveEnemies, enemyCopy)) {
        if (!isTarget(enemy, ShotMargin))
            continue;
        // Taken once per enemy, since only the bullet changes in the inner loop.
        const Rect body = enemy->getEnemyRect();
        for (Bullet* bullet : bullets) {
            if (!body.intersects(bullet->getBulletRect()))
                continue;
            const BulletData data = bullet->getBulletData();
            const float element = getHeroBulletAttrDamage(data.attributeAttack, data.attribute,
                                                          enemy->getEnemyAttribute(), enemy->getAttributeDef());
            enemy->beHit(blowDamage(data.attack, enemy->getNormalDef(), element) * (1 + heroPlane->shieldRate));
            spendBullet(bullet, enemy->pictureId);
        }
    }
}

void FightLayer::checkHeroBulletHitBoss() {
    if (!isBossReady())
        return;
    const auto& bullets = newestFirst(heroBulletLayer->liveBullets, bulletCopy);
    for (Bullet* bullet : bullets) {
        const Rect box = bullet->getBulletRect();
        // The shield is tested before the body, and a bullet that meets it is spent without doing
        // harm.
        if (boss->shieldUp && boss->hitShiled(box)) {
            spendBullet(bullet, BossPicture);
        } else if (box.intersects(boss->getRect())) {
            boss->setHarm(bulletDamageForBoss(bullet));
            spendBullet(bullet, BossPicture);
        }
    }

    // The boss's parts can be shot only in phase 2. Before that, bullets count against the body
    // and the shield alone.
    if (boss->phase != 2)
        return;
    for (BossBulletEmit* part : boss->getEmitters()) {
        const Rect box = part->getRect();
        // A destroyed part is passed over, and so is one whose rectangle has practically no width.
        if (part->hp <= 0 || box.width <= 0.000001f)
            continue;
        // At most one bullet counts against each part per tick: the newest one that touches it.
        const auto hit = std::ranges::find_if(bullets, [&](Bullet* b) { return box.intersects(b->getBulletRect()); });
        if (hit != bullets.end()) {
            part->setHarm(bulletDamageForBoss(*hit));
            spendBullet(*hit, BossPicture);
        }
    }
}

void FightLayer::checkEnemyBulletHitHero() {
    const Rect hero = heroPlane->getHeroPlaneRect();
    for (EnemyBullet* bullet : newestFirst(enemyLayer->liveEnemyBullets, enemyBulletCopy)) {
        // Tested again for each bullet, because an earlier one in this loop may have killed the
        // hero. Bullets left after that fly on.
        if (heroPlane->dead || !hero.intersects(bullet->getBulletRect()))
            continue;
        const float element =
            getEnemyAttributeDamage(bullet->getEnemyBulletAttribute(), bullet->getEnemyBulletAttrAtk());
        heroPlane->beHit(blowDamage(bullet->getBulletData().attack, heroPlane->defence, element));
        playPlayerBeHitEffect(bullet->getPosition());
        enemyLayer->removeBullet(bullet);
    }
}

void FightLayer::checkBossBulletHitHero() {
    // Asks only whether there is a boss, not isBossReady(), so shots already in the air still hurt
    // while the boss is suspended.
    if (!boss)
        return;
    const boss_stat_& stat = boss->stat;
    for (BossBulletEmit* part : boss->getEmitters()) {
        if (heroPlane->dead || part->hp <= 0)
            continue;
        // Each part deals its own share of the boss's attack: a share of 0.5 of an attack of 200
        // gives 100.
        const float attack = part->per * stat.attack;
        const bool elemental = part->perInt == 1;
        switch (part->hitHero(heroPlane->getHeroPlaneRect())) {
        case BossBulletEmit::NoHit:
            break;
        case BossBulletEmit::BulletHit:
            heroPlane->beHit(blowDamage(attack, heroPlane->defence,
                                        elemental ? getEnemyAttributeDamage(stat.attribute, stat.attributeAttack) : 0));
            playPlayerBeHitEffect(bossBulletPos);
            break;
        // A lasting hit comes back on tick after tick, so the blow is divided: 50 becomes 10 a
        // tick. Its elemental part is the boss's plain attributeAttack, not weighed against the
        // hero's attribute.
        case BossBulletEmit::LastingHit:
            heroPlane->beHit(blowDamage(attack, heroPlane->defence, elemental ? stat.attributeAttack : 0) /
                             BeamDivisor);
            break;
        }
    }
}

// Tests neither the top margin nor untouchable, so an enemy that cannot be shot can still ram. The
// hero takes the enemy's attack as it is, with no blowDamage() to set his defence against it.
void FightLayer::checkEnemyHitHero() {
    const Rect hero = heroPlane->getHeroPlaneRect();
    for (Enemy* enemy : newestFirst(enemyLayer->liveEnemies, enemyCopy)) {
        if (heroPlane->dead || enemy->isDead || !hero.intersects(enemy->getEnemyRect()))
            continue;
        enemy->beHit(RammingDamage);
        heroPlane->beHit(enemy->getNormalAttack());
    }
}

void FightLayer::checkHeroHitItem() {
    if (heroPlane->dead)
        return;
    // Pick-ups have a rectangle of their own, apart from the one that bullets and enemies are
    // tested against.
    const Rect reach = heroPlane->getHeroHitItemRect();
    for (Item* item : oldestFirst(enemyLayer->liveItems, itemCopy)) {
        if (!reach.intersects(item->getItemRect()))
            continue;
        // The id is read and applied before the item is removed.
        getItem(item->getItemId());
        enemyLayer->removeItem(item);
    }
}

void FightLayer::checkHeroHitBoss() {
    if (!isBossReady() || heroPlane->dead)
        return;
    const Rect hero = heroPlane->getHeroPlaneRect();
    const auto touches = [&](BossBulletEmit* part) { return part->hp > 0 && hero.intersects(part->getRect()); };
    // However many parts touch the hero, he is hit once per tick.
    if (hero.intersects(boss->getRect()) || std::ranges::any_of(boss->getEmitters(), touches))
        heroPlane->beHit(BossContactDamage);
}

void FightLayer::checkHeroLaserHitBoss() {
    if (!heroPlane->laserOn)
        return;
    // Restoring the full length here is what undoes the cut below once the boss has moved away,
    // died or been suspended.
    if (!isBossReady() || !heroPlane->getHeroPlaneLaserRect().intersects(boss->getRect())) {
        heroPlane->setHeroLaserLength(FullLaserLength);
        return;
    }
    // Cuts the beam off at the boss, so that it does not shine through the body.
    heroPlane->setHeroLaserLength(static_cast<int>(boss->getRect().y));
    boss->setHarm(blowDamage(heroPlane->getHeroLaserAttack(), boss->stat.defence, getAttributeDamageForBoss()) /
                  BeamDivisor);
}

void FightLayer::checkWingmanLaserHitBoss() {
    if (!isBossReady())
        return;
    forEachWingmanLaser(heroPlane, [this](Wingman* wingman) {
        const Rect body = boss->getRect();
        const bool hits = wingman->getLaserRect().intersects(body);
        // Runs for both wingmen whether or not they hit, which replaces the length chosen by
        // checkWingmanLaserHitEnemy() earlier in the tick.
        wingman->setLaserLength(hits ? body.origin() : fullWingmanLaser());
        if (hits)
            boss->setHarm(blowDamage(wingman->getWingmanLaserNormalAttack(), boss->stat.defence) / BeamDivisor);
    });
}

void FightLayer::checkHeroLaserHitEnemyBullet() {
    for (EnemyBullet* bullet : newestFirst(enemyLayer->liveEnemyBullets, enemyBulletCopy))
        if (heroPlane->laserOn && heroPlane->getHeroPlaneLaserRect().intersects(bullet->getBulletRect()))
            enemyLayer->removeBullet(bullet);
}

// An id without a case has no effect, though checkHeroHitItem() still removes the item.
void FightLayer::getItem(int id) {
    const auto collectDiamonds = [this](int count, const char* effect = "sound/get_diamond.mp3") {
        getDiamond(count);
        playEffect(effect);
    };
    switch (id) {
    case Item::BulletUpgrade:
        heroPlane->getBulletUpgradeItem();
        playEffect("sound/get_bullet_upgrade.mp3");
        break;
    case Item::Rampage:
        heroPlane->getRampageItem();
        playEffect("sound/rampage.mp3");
        break;
    case Item::Protect:
        heroPlane->getProtectedItem();
        break;
    case Item::SmallDiamond:
        collectDiamonds(1);
        break;
    case Item::MediumDiamond:
        collectDiamonds(5);
        break;
    case Item::LargeDiamond:
        collectDiamonds(10);
        break;
    case Item::ColorDiamond:
        collectDiamonds(50, "sound/get_color_diamond.mp3");
        break;
    case Item::Hp:
        heroPlane->getAddHpItem();
        playEffect("sound/get_hp.mp3");
        break;
    case Item::SkillCharge:
        // The charge must be added before the event is posted, since the display reads the count
        // from the user data. It is also saved at once, unlike diamonds, which only raise this
        // battle's count here.
        userDataManager().addSkillNum(1);
        userDataManager().saveUserData();
        post(event::UpdateSkillNum);
        break;
    case Item::ArmourBox:
        heroPlane->changeArmoured();
        post(event::PlayGetArmouredTip);
        break;
    }
}

void FightLayer::getDiamond(int count) {
    // Counts what was found in this battle. The player's own balance is not touched here.
    g_GameInfo.battleDiamonds += count;
    post(event::UpdateDiamond);
}

void FightLayer::playPlayerBeHitEffect(Vec2 position) {
    // Shows the frames at 24 a second, so 12 frames last half a second. hitSpark must not be
    // empty, because its first frame is the starting picture.
    add<Sprite>({.at = position, .z = SparkZ}, hitSpark.front())->run(animate(hitSpark, 1.0f / 24), removeSelf());
}

// Keeps a burst of deaths from piling up sounds. While checkEffectOver() is scheduled, further
// calls return at once, so the sound starts at most once in about 0.4 seconds.
void FightLayer::playEnemyDieEffect() {
    if (isScheduled(&FightLayer::checkEffectOver))
        return;
    dieSoundCooldown = 0.4f;
    schedule(&FightLayer::checkEffectOver, TickSeconds);
    playEffect("sound/little_enemy_die.mp3");
}

void FightLayer::checkEffectOver(float seconds) {
    dieSoundCooldown -= seconds;
    // Unscheduling is also what lets the next death be heard, as playEnemyDieEffect() looks at
    // nothing else.
    if (dieSoundCooldown <= 0)
        unschedule(&FightLayer::checkEffectOver);
}

} // namespace belmivo
