/*
 * Sends the rows of a level script onto the field as their times come, and moves planes, bullets
 * and pick-ups between a pool and the live lists. `init` reads the script and schedules `update`,
 * which hands due rows to `sendRow`. Whatever is added goes into both the node tree and a live
 * list, and the matching remove method undoes both before a pooled object is recycled. Pausing and
 * clearing walk those lists, so an object left out of them would be missed. `enemyBulletLayer`
 * must be set before a bullet or pick-up is added.
 */
#include "game/enemies/EnemyLayer.h"

#include "game/battle/FightLayer.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/GameObjectPoolManager.h"
#include "game/enemies/LittleBoss.h"
#include "game/foundation/GameInfo.h"
#include "game/foundation/Notifications.h"
#include "game/foundation/UserDataManager.h"

namespace belmivo {
namespace {

struct CurrentEnemyLayer {
    Weak<EnemyLayer> layer;
};

constexpr int LittleBossZ = 1000;

} // namespace

EnemyLayer::EnemyLayer() = default;
EnemyLayer::~EnemyLayer() = default;

EnemyLayer* EnemyLayer::current() {
    return singleton<CurrentEnemyLayer>().layer;
}

EnemyLayer* EnemyLayer::getInstance() {
    EnemyLayer* layer = current();
    return layer ? layer : create<EnemyLayer>().get();
}

void EnemyLayer::init() {
    singleton<CurrentEnemyLayer>().layer = this;
    poolManager = std::make_unique<GameObjectPoolManager>();
    registerNotification();
    parseLevelData();
    scheduleUpdate();
}

void EnemyLayer::registerNotification() {
    observe(event::DropItem, &EnemyLayer::dropById);
    observe(event::DropItem2, &EnemyLayer::dropItem2);
    observe(event::RemoveEnemy, &EnemyLayer::removeEnemy);
    observe(event::PauseEnemy, &EnemyLayer::pauseEnemyLayer);
    observe(event::ResumeEnemy, &EnemyLayer::resumeEnemyLayer);
    observe(event::GuideStop, &EnemyLayer::guideStop);
    observe(event::GuideStopOver, &EnemyLayer::guideStopOver);
    observe(event::ProductArmoured, &EnemyLayer::productArmouredItem);
}

void EnemyLayer::onEnter() {
    departures = add<Node>();
    observe(event::AutoPlane, &EnemyLayer::autoPlane);
    observe(event::ClearEnemys, &EnemyLayer::clearEnemys);
    observe(event::BossDrop, &EnemyLayer::bossDrop);
}

void EnemyLayer::onExit() {
    wingSprites.clear();
    liveItems.clear();
    liveEnemies.clear();
    liveEnemyBullets.clear();
    removeAllChildren();
    // A newer layer may have become current since this one's `init`, and its registration must
    // survive this exit.
    if (current() == this)
        singleton<CurrentEnemyLayer>().layer = nullptr;
}

// The script.

void EnemyLayer::parseLevelData() {
    const bool campaign = g_GameInfo.mode == CampaignMode;
    // Modes other than the campaign share the boss scripts: level 3 reads data/levelData3.csv in
    // the campaign and data/bossLv_3.csv elsewhere.
    levelRows = readLevelScript(numbered(campaign ? "data/levelData%d.csv" : "data/bossLv_%d.csv", g_GameInfo.level));
    rowCount = static_cast<int>(levelRows.size());
}

// Sends at most one row per call, so three rows timed at 5 seconds leave on three successive
// updates. The end is noticed on the update after the last row, or on the first one for an empty
// script, and unscheduling makes the event go out once.
void EnemyLayer::update(float seconds) {
    scriptClock += seconds;
    if (nextRow >= rowCount) {
        unscheduleUpdate();
        post(event::EnemyOver);
    } else if (scriptClock >= levelRows[nextRow].time) {
        sendRow(levelRows[nextRow]);
        ++nextRow;
    }
}

void EnemyLayer::sendRow(const levelInfo& row) {
    if (row.isFormation()) {
        productEnemyQueue(row.queueInfo());
        g_GameInfo.enemiesProduced += row.count;
    } else if (isBossId(row.enemyId)) {
        // The boss waits: the check repeats every 0.03 seconds until no enemy is live. The script
        // runs on meanwhile, so planes from later rows prolong the wait.
        pendingBossId = row.enemyId;
        schedule(&EnemyLayer::checkCreateBoss, 0.03f);
        fightLayer().bossPending = true;
    } else if (isLittleBossId(row.enemyId)) {
        sendLittleBoss(row);
        ++g_GameInfo.enemiesProduced;
    } else {
        Enemy* enemy = addEnemy(row.enemyId);
        enemy->setEnemyMoveSpeed({0, -row.speed});
        enemy->setPosition(getEnemyAppearPos(row.appearPos));
        ++g_GameInfo.enemiesProduced;
    }
}

void EnemyLayer::sendLittleBoss(const levelInfo& row) {
    const Ptr<LittleBoss> midBoss = LittleBossFactory::create(row.enemyId);
    if (!midBoss)
        return;
    addChild(midBoss, {.at = {DesignWidth / 2, visibleSize().height}, .z = LittleBossZ});
    liveEnemies.push_back(midBoss);
    midBoss->moveEnemy();
    midBoss->setDrop2Info(row.dropId2(), row.dropNum2());
}

void EnemyLayer::checkCreateBoss() {
    if (!liveEnemies.empty())
        return;
    fightLayer().addBoss(pendingBossId);
    unschedule(&EnemyLayer::checkCreateBoss);
}

FightLayer& EnemyLayer::fightLayer() const {
    // The reference cast throws std::bad_cast under a parent of another type, so this layer has to
    // be a child of the FightLayer.
    return dynamic_cast<FightLayer&>(*getParent());
}

// Indices 1 to 9 run along the top edge, 10 to 16 down the right side, and higher ones down the
// left side, counted from 20. Index 12 is thus on the right, 40 + 200 * 2 = 440 below the top, and
// 21 on the left, 240 below it.
Vec2 EnemyLayer::getEnemyAppearPos(int index) {
    const float top = visibleSize().height;
    if (index == 0)
        return {0, top - 40};
    if (index < 10)
        return {72.0f * index, top};
    const bool right = index <= 16;
    return {right ? DesignWidth : 0, top - 40 - 200.0f * (index - (right ? 10 : 20))};
}

void EnemyLayer::checkGuide() {
    constexpr int WarningRow = 25;
    // `nextRow` counts the rows already sent, so this holds after the 25th and before the 26th;
    // the flag keeps repeated calls from posting again.
    if (userData().guideStep == GuideFirstBattle && nextRow == WarningRow && guideWarningPending) {
        guideWarningPending = false;
        post(event::GuideWarning);
    }
}

// Enemies.

Enemy* EnemyLayer::addEnemy(int id) {
    Enemy* enemy = poolManager->getEnemy();
    enemy->setEnemyInfo(id);
    addChild(enemy);
    liveEnemies.push_back(enemy);
    return enemy;
}

void EnemyLayer::removeEnemy(Enemy* enemy) {
    if (!enemy)
        return;
    std::erase(liveEnemies, enemy);
    enemy->removeFromParent();
    hideGhost(enemy);
    if (!enemy->isDead)
        showDeparture(*enemy);
    // Mid-bosses come from their factory, not from the pool, so they must not be put into it.
    if (!enemy->isLittleBoss())
        poolManager->recycleEnemy(enemy);
}

void EnemyLayer::showDeparture(const Enemy& plane) {
    constexpr float Seconds = 0.3f, Distance = 130;
    if (plane.getX() < -1 || plane.getX() > DesignWidth + 1)
        return; // it has begun to fade by itself
    const auto& pictures = departures->getChildren();
    // A picture whose flight is over has been hidden, which marks it as free. Reuse must therefore
    // restore its opacity and visibility.
    const auto idle = std::ranges::find_if(pictures, [](const auto& picture) { return !picture->isVisible(); });
    auto* picture = idle != pictures.end() ? static_cast<Sprite*>(idle->get()) : departures->add<Sprite>();
    picture->setFrame(plane.body->getFrame());
    picture->setPosition(plane.getPosition());
    picture->setRotation(plane.getRotation());
    picture->setScale(plane.body->getScaleX());
    picture->setOpacity(255);
    picture->setVisible(true);
    // Planes face down at rotation 0, which gives a heading of -90 degrees; at rotation -90 the
    // heading is 0, to the right.
    const Vec2 ahead = Vec2::fromDegrees(-90 - plane.getRotation());
    picture->run(spawn(moveBy(Seconds, ahead * Distance), fadeOut(Seconds)), hide());
}

Action EnemyLayer::leaveField() {
    return [this](Node& plane) { removeEnemy(static_cast<Enemy*>(&plane)); };
}

void EnemyLayer::setEnemiesPaused(bool paused) {
    const auto hold = paused ? &Node::pause : &Node::resume;
    (this->*hold)();
    for (Enemy* enemy : liveEnemies)
        (enemy->*hold)();
    for (EnemyBullet* bullet : liveEnemyBullets)
        (bullet->*hold)();
}

void EnemyLayer::clearEnemys() {
    // `getEnemys` returns a copy, so the loop stays valid if a hit takes a plane out of
    // `liveEnemies`.
    for (Enemy* enemy : getEnemys())
        enemy->beHit(999999);
    while (!liveEnemyBullets.empty())
        removeBullet(liveEnemyBullets.back());
    for (Sprite* wing : wingSprites)
        wing->setVisible(false);
}

// Bullets.

EnemyBullet* EnemyLayer::getEnemyBullet() {
    return poolManager->getEnemyBullet();
}

void EnemyLayer::addBullet(EnemyBullet* bullet) {
    enemyBulletLayer->addChild(bullet);
    liveEnemyBullets.push_back(bullet);
}

void EnemyLayer::removeBullet(EnemyBullet* bullet) {
    if (!bullet)
        return;
    std::erase(liveEnemyBullets, bullet);
    bullet->removeFromParent();
    // The pool hands bullets out again, so scale, visibility, speed and a pause from this flight
    // are undone first.
    bullet->setScale(1);
    bullet->setVisible(true);
    bullet->setMoveSpeed({});
    bullet->resume();
    poolManager->recycleEnemyBullet(bullet);
}

// Pick-ups.

Item* EnemyLayer::getItem() {
    return poolManager->getItem();
}

Item* EnemyLayer::addItem(int id) {
    Item* item = getItem();
    item->setItemInfo(id);
    enemyBulletLayer->addChild(item);
    liveItems.push_back(item);
    return item;
}

void EnemyLayer::removeItem(Item* item) {
    if (!item)
        return;
    std::erase(liveItems, item);
    item->removeFromParent();
    item->unused();
    item->setGlobalZ(0);
    poolManager->recycleItem(item);
}

void EnemyLayer::setItemDetected() {
    // This walks the live list itself, so `moveToHero` must not add or remove pick-ups before it
    // returns.
    for (Item* item : liveItems)
        item->moveToHero();
}

} // namespace belmivo
