/*
 * Sets up a pooled enemy plane from its table row, moves it, takes its damage and plays its death.
 * setEnemyInfo first clears what an earlier use left, then loads the stats, and only after that
 * adds the parts that depend on them: flames, hit points bar, shooter or warning. While it lives,
 * update moves it and beHit lowers its hit points. The fatal hit starts the explosion on the body
 * sprite, and when that animation ends boomEffectOver posts the event for a drop or for removal.
 * The node therefore has to outlive its death by the length of the explosion.
 */
#include "game/enemies/Enemy.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "game/battle/FightScene.h"
#include "game/enemies/EnemyBulletShooter.h"
#include "game/enemies/EnemyLayer.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/LittleEnemyBulletShooter.h"
#include "game/foundation/GameInfo.h"
#include "game/foundation/GameSound.h"
#include "game/foundation/GameUIHelp.h"
#include "game/foundation/Notifications.h"
#include "game/foundation/UserDataManager.h"

namespace belmivo {
namespace {

// Flame tables are indexed by picture number less this one, so pictures 1001 to 1042 use entries 0
// to 41.
constexpr int FirstPicture = 1001;
constexpr int Pictures = 42;

// clang-format off
/// By picture: the number of its flame picture, or 0 for none.
constexpr std::array<int, Pictures> enemy_flame_id{
    0, 2, 1, 1, 2, 1, 1, 4, 2, 2,
    3, 5, 0, 2, 2, 2, 3, 1, 0, 2,
    4, 3, 4, 1, 2, 3, 4, 0, 0, 1,
    0, 0, 2, 2, 3, 3, 5, 1, 1, 0,
    1, 0,
};
/// By picture: where its flames sit, from the picture's lower left corner. A flame at x 0 is absent.
constexpr Vec2 enemy_flame_pos[Pictures][2]{
    /* 1001 */ {},                   {{40, 38}},           {{46, 48}},           {{40.5f, 51}},
    /* 1005 */ {{18, 27}, {54, 27}}, {{45, 63}},           {{32.5f, 48}},        {{53, 34}},
    /* 1009 */ {{47, 62}, {106, 62}}, {{38, 48}, {79, 48}}, {{45, 64}},          {{53, 30}},
    /* 1013 */ {},                   {{43, 90}, {62, 90}}, {{65, 62}},           {{76, 76}},
    /* 1017 */ {{60, 85}},           {{70.5f, 92}},        {},                   {{36, 88}, {106, 88}},
    /* 1021 */ {{68, 69}},           {{43, 78}, {106, 78}}, {{72, 34}},          {{74, 102}},
    /* 1025 */ {{55, 70}},           {{60, 87}},           {{27, 96}},           {},
    /* 1029 */ {},                   {{37, 32}, {47, 32}}, {},                   {},
    /* 1033 */ {{41, 62}},           {{33, 67}, {52, 67}}, {{54, 78}, {94, 78}}, {{54, 95}, {87, 95}},
    /* 1037 */ {{54, 64}, {79, 64}}, {{25, 55}, {49, 55}}, {{22, 46}, {60, 46}}, {},
    /* 1041 */ {{32, 49}, {48, 49}}, {},
};
// clang-format on

/// Degrees by which a pair of flames leans apart.
float flameSplay(int picture) {
    return picture == 1009 || picture == 1022 ? 30 : picture == 1039 ? 20 : 0;
}

struct Explosion {
    std::string_view frames;
    int count;
    float scale;
};

// The tests run from narrow to wide, and each relies on the ones above it. Picture 1005 gets set 4
// at scale 1, 1009 the large set at 1.4 and 1020 the same at 1.25. Numbers outside the table, such
// as the mid-bosses' 2001, get it at 2.
Explosion explosionOf(int picture) {
    constexpr std::string_view Large = "enemy_boom_effect/enemy_boom_3_%d.png";
    if (picture < FirstPicture || picture >= FirstPicture + Pictures)
        return {Large, 10, 2};
    if (picture == FirstPicture)
        return {"enemy_boom_effect/enemy_boom_1_%d.png", 5, 1};
    if (picture <= 1007)
        return {"enemy_boom_effect/enemy_boom_4_%d.png", 10, 1};
    return {Large, 10, picture <= 1010 ? 1.4f : 1.25f};
}

std::string pictureName(int picture) {
    return numbered("enemy/%d.png", picture);
}

template <class T>
void discard(T*& child) {
    // The pointer is cleared before the child goes, so a second call does nothing and later null
    // tests hold.
    if (child)
        std::exchange(child, nullptr)->removeFromParent();
}

/// Its wings are mostly membrane, so its hit box is flatter.
constexpr int NightwingId = 2004;
constexpr int FirstTrailTag = 100;
constexpr int TrailLength = 5;

} // namespace

Size Enemy::pictureSize(int id) {
    // A picture that can't be found gives an empty size.
    const SpriteFrame* picture = findPicture(pictureName(readEnemyStats(id).pictureId));
    return picture ? picture->size : Size{};
}

// Builds the parts that stay through every reuse. The flames are children of the body and lie
// behind it, anchored at the middle of their lower edge so that the flicker stretches them from
// there. Opacity cascades through both levels, so fading the plane fades its flames too.
void Enemy::init() {
    body = add<Sprite>({}, "enemy/1001.png");
    setCascadeOpacity(true);
    body->setCascadeOpacity(true);
    for (Sprite*& flame : flames)
        flame = body->add<Sprite>({.z = -1, .anchor = {0.5f, 0}, .visible = false}, "enemy/enemy_flame_1.png");
}

void Enemy::setEnemyInfo(int id) {
    // Has to run before anything else here: it resets the flags and drops the children that the
    // lines below may set again for the new id.
    forgetEarlierUse();
    enemyId = id;
    initEnemyData();
    body->setPicture(pictureName(pictureId));
    body->setScale(id == SwellingEnemyId ? 0.3f : 1);
    contentSize = body->getContentSize();
    // The hit box is half the picture each way: a 120 by 90 picture gives 60 by 45, or 60 by 30
    // for the Nightwing.
    hitRect = {0, 0, contentSize.width / 2, contentSize.height / (id == NightwingId ? 3 : 2)};
    addEnemyFlame();

    if (isLittleBossId(id)) {
        addHpBar();
        // The shooter takes the picture number as its model, and its table of routines is keyed by
        // that.
        bulletShooter = add<EnemyBulletShooter>({}, pictureId);
    }
    if (id == MissileEnemyId) {
        // Shots can't stop this one, so it is announced first. Its per-frame update is started by
        // the end of the warning and not here.
        untouchable = true;
        announce();
    }
}

// Ends whatever the last use may have left running or attached. The body's picture and scale are
// not touched, since setEnemyInfo sets both for every id.
void Enemy::forgetEarlierUse() {
    putOutFlames();
    hideTrail();
    removeHpBar();
    discard(bulletShooter);
    discard(littleShooter);
    discard(warning);
    setRotation(0);
    setScale(1);
    setVisible(true);
    resume();
    setDrop2Info(0, 0);
    moveSpeed = {};
    isDead = untouchable = reactToHit = littleBoss = false;
}

void Enemy::initEnemyData() {
    const EnemyStats stats = readEnemyStats(enemyId);
    const float strength = g_GameInfo.enemyStrength;
    // Strength scales hit points, attack and defence alone. At 1.5, a row with 200 hit points
    // gives 300, while the attribute values stay as the table has them.
    hp = maxHp = strength * stats.hp;
    normalAttack = strength * stats.attack;
    normalDef = strength * stats.defence;
    attribute = stats.attribute;
    attributeAttack = stats.attributeAttack;
    attributeDef = stats.attributeDefence;
    score = stats.score;
    dropId = stats.dropId;
    dropNum = stats.dropNum;
    dropChance = stats.dropChance;
    pictureId = stats.pictureId;
    shootInterval = stats.shootInterval;
}

void Enemy::addEnemyFlame() {
    const int index = pictureId - FirstPicture;
    // The range test must come before the table is read, since mid-boss pictures lie beyond its
    // end.
    if (index < 0 || index >= Pictures || enemy_flame_id[index] == 0)
        return;
    const auto flicker = [](float length) { return scaleTo(0.05f, 1, length); };
    for (std::size_t i = 0; i < flames.size(); ++i) {
        const Vec2 place = enemy_flame_pos[index][i];
        if (place.x == 0)
            continue;
        Sprite* flame = flames[i];
        flame->setPicture(numbered("enemy/enemy_flame_%d.png", enemy_flame_id[index]));
        // The first flame leans one way and the second the other: -30 and 30 degrees for picture
        // 1009.
        flame->setRotation(flameSplay(pictureId) * (i == 0 ? -1 : 1));
        flame->setPosition(place);
        flame->setVisible(true);
        // Five steps of 0.05 seconds make a loop of a quarter second. Only the length changes, and
        // it ends at 1, where the picture is unstretched.
        flame->run(forever(flicker(0.9f), flicker(0.95f), flicker(0.85f), flicker(0.95f), flicker(1)));
    }
}

void Enemy::putOutFlames() {
    for (Sprite* flame : flames) {
        flame->setVisible(false);
        flame->stopAllActions();
    }
}

void Enemy::addHpBar() {
    hpFrame = add<Sprite>({.at = {0, -115}}, "enemy/enemy_hp_frame.png");
    hpBar = hpFrame->add<LoadingBar>({.at = {75.5f, 12.5f}}, "enemy/enemy_hp.png");
}

void Enemy::removeHpBar() {
    // The bar is a child of the frame and goes with it, so its own pointer only needs clearing.
    discard(hpFrame);
    hpBar = nullptr;
}

// The waits add up to 1.6 seconds: beeps at 0.3 and 0.6, the fade at 1.0, then the flight sound
// and the start of movement. The sequence runs on the warning node, so discarding the warning
// early also cancels the start.
void Enemy::announce() {
    warning = add<Skeleton>({.at = {0, -250}}, "spine/boss/warning.json", "spine/boss/warning.atlas");
    warning->loop("repeat");
    const Action beep = playingEffect("sound/missile_appear.mp3");
    const Action fade = [this] { warning->play("disapper"); };
    warning->run(wait(0.3f), beep, wait(0.3f), beep, wait(0.4f), fade, wait(0.6f),
                 playingEffect("sound/boss_missile_fly.mp3"), [this] {
                     scheduleUpdate();
                     // Last in the sequence, because it removes the node that the sequence runs
                     // on.
                     discard(warning);
                 });
}

void Enemy::setDrop2Info(int id, int count) {
    dropId2 = id;
    dropNum2 = count;
}

void Enemy::createLittleEnemyBulletShooter(int variant, float delay, float bulletSpeed) {
    if (variant != 0)
        littleShooter = add<LittleEnemyBulletShooter>({}, pictureId, variant, shootInterval, delay, bulletSpeed);
}

void Enemy::showTrail() {
    for (int i = 0; i < TrailLength; ++i) {
        // The copies are made once and found again by tag on later uses, since hideTrail only
        // hides them.
        Sprite* ghost = findChild<Sprite>(FirstTrailTag + i);
        if (!ghost)
            ghost = add<Sprite>({.at = {0, 15 * (i + 1)}, .tag = FirstTrailTag + i}, "enemy/1031.png");
        // Opacity falls with distance from the plane: 112, 90, 67, 45 and 22.
        ghost->setOpacity(std::trunc((TrailLength - i) * 22.5f));
        ghost->setScale(body->getScaleX());
        ghost->setVisible(true);
    }
}

void Enemy::hideTrail() {
    for (int i = 0; i < TrailLength; ++i)
        if (Node* ghost = findChild(FirstTrailTag + i))
            ghost->setVisible(false);
}

void Enemy::update(float) {
    setPosition(getPosition() + moveSpeed);
    // There is no upper limit, so planes may wait above the screen and fly in.
    if (getY() <= 0 || getX() > 850 || getX() < -100)
        post(event::RemoveEnemy, this);
}

void Enemy::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    // Distance past the nearer side edge, negative while inside. The share falls to nothing at
    // half the picture's width: a plane 100 wide whose middle is 20 outside is drawn at 1 - 20 /
    // 50, or 0.6 of its opacity.
    const float beyond = std::max(-getX(), getX() - DesignWidth);
    const float share = beyond > 0 ? 1 - beyond / (contentSize.width / 2) : 1;
    if (share > 0)
        Node::drawTree(canvas, world, opacity * share);
}

void Enemy::beHit(float damage) {
    if (isDead)
        return;
    hp -= damage;
    if (hp > 0) {
        if (hpBar)
            hpBar->setPercent(hp / maxHp * 100);
        if (reactToHit)
            beHitAction();
        return;
    }

    playEnemyBoom();
    // From here on beHit returns at once, so further shots can't score or count the same kill
    // twice.
    isDead = true;
    g_GameInfo.score += score;
    ++g_GameInfo.enemiesKilled;
    post(event::UpdateScore);
    if (pictureId >= 2000)
        playEffect("sound/middle_enemy_die.mp3");
    else if (auto* battle = dynamic_cast<FightScene*>(runningScene()))
        battle->playLittleEnemyDieSound();
}

void Enemy::beHitAction() {
    // The body swells as hit points fall: 0.3 when full, 0.4 at half and close to 0.5 just before
    // death. The 0.3 matches the scale that setEnemyInfo gives SwellingEnemyId, so the first hit
    // causes no jump.
    body->setScale(hp / (maxHp * -5) + 0.5f);
}

void Enemy::playEnemyBoom() {
    removeHpBar();
    unscheduleUpdate();
    stopAllActions();
    // Either of these would set the wreck moving again.
    discard(warning);
    if (bulletShooter)
        bulletShooter->stopShootBullet();
    // Flames are children of the body, which is about to become the explosion, so they would burn
    // on inside it.
    putOutFlames();
    hideTrail();

    const Explosion explosion = explosionOf(pictureId);
    body->setScale(explosion.scale);
    // Runs on the body and not on the enemy, whose own actions were stopped above. The drop or
    // removal waits for its end.
    body->run(effectAnimation(explosion.frames, 1, explosion.count), [this] { boomEffectOver(); });
}

void Enemy::boomEffectOver() {
    // The extra skill item comes only from mid-boss models, and neither on difficulty 1 nor in
    // level 1.
    if (isLittleBossModel(enemyId) && userDataManager().getCurrentHard() != 1 && g_GameInfo.level != 1)
        EnemyLayer::getInstance()->dropSkillItem(1, getPosition());

    // One event goes out whichever way the roll falls. If it misses, a second drop still gets its
    // own event, and an enemy without one is just sent for removal.
    if (randomInt(0, 100) <= dropChance)
        post(event::DropItem, this);
    else
        post(dropId2 != 0 ? event::DropItem2 : event::RemoveEnemy, this);
}

void AutoEnemy::beHitActionFade() {
    run(fadeTo(0.1f, 100), fadeTo(0.1f, 255));
}

} // namespace belmivo
