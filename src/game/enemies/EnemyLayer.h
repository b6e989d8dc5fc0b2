// The layer that runs a battle's level script and owns its live enemies, enemy bullets and pick-ups.
// The formations are in Formations.cpp, the drops in Drops.cpp and the boss's planes in SummonedPlanes.cpp.
#pragma once

#include "game/enemies/LevelScript.h"

#include <memory>

namespace belmivo {

class Enemy;
class EnemyBullet;
class FightLayer;
class GameObjectPoolManager;
class Item;

class EnemyLayer : public Layer {
public:
    /// The layer of the current battle; one is made when there is none.
    static EnemyLayer* getInstance();
    /// Null outside a battle.
    static EnemyLayer* current();
    static Vec2 getEnemyAppearPos(int index);

    EnemyLayer();
    ~EnemyLayer() override;
    /// Reads the script of the run record's level, and becomes the current layer.
    void init();
    void update(float seconds) override;

    /// Where enemy bullets and pick-ups are drawn.
    void setEnemyBulletLayer(Node* layer) { enemyBulletLayer = layer; }

    /// Sets up a pooled plane and puts it on the field, standing still.
    Enemy* addEnemy(int id);
    void sendRow(const levelInfo& row);
    void productEnemyQueue(const QueueInfo& queue);
    /// Takes it off the field, with no score and no drop.
    void removeEnemy(Enemy* enemy);
    std::vector<Ptr<Enemy>> getEnemys() const { return liveEnemies; }

    /// From the pool, with nothing left of its last flight.
    EnemyBullet* getEnemyBullet();
    void addBullet(EnemyBullet* bullet);
    void removeBullet(EnemyBullet* bullet);

    Item* getItem();
    /// Sets up a pooled pick-up and puts it on the field; the caller places and moves it.
    Item* addItem(int id);
    void removeItem(Item* item);
    int getItemNum() const { return static_cast<int>(liveItems.size()); }
    /// Pulls every pick-up to the fighter.
    void setItemDetected();
    void dropSkillItem(int count, Vec2 position);

    /// Holds the script, the enemies and the bullets in flight; not the shooters or the pick-ups.
    void pauseEnemy() { setEnemiesPaused(true); }
    void resumeEnemy() { setEnemiesPaused(false); }
    /// Kills every enemy and removes every enemy bullet.
    void clearEnemys();

    void checkGuide();
    void setQueueIdAndPos(int, int, int) {}

    std::vector<Ptr<Enemy>> liveEnemies;
    std::vector<Ptr<Item>> liveItems;
    std::vector<Ptr<EnemyBullet>> liveEnemyBullets;
    Node* enemyBulletLayer = nullptr;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void registerNotification();
    void parseLevelData();
    void sendLittleBoss(const levelInfo& row);
    void checkCreateBoss();
    FightLayer& fightLayer() const;
    /// The end of every scripted flight.
    Action leaveField();
    /// Flights end while the plane is still in view, so a harmless picture of it flies on and fades.
    void showDeparture(const Enemy& plane);

    void setEnemiesPaused(bool paused);
    void pauseEnemyLayer() { pauseEnemy(); }
    void resumeEnemyLayer() { resumeEnemy(); }
    void guideStop() { pauseEnemy(); }
    void guideStopOver() { resumeEnemy(); }
    void bossDrop() {}

    // Formations. `carrier` is the index of the member with the second drop.
    class Squad;
    void product1000(const QueueInfo& queue, int carrier);
    void product1001(const QueueInfo& queue, int carrier);
    void product1002(const QueueInfo& queue, int carrier);
    void product1003(const QueueInfo& queue, int carrier);
    void product1004(const QueueInfo& queue, int carrier);
    void product1005(const QueueInfo& queue, int carrier);
    void product1006(const QueueInfo& queue, int carrier);
    void product1007(const QueueInfo&, int) {}
    void product1008(const QueueInfo& queue, int carrier);
    void product1009(const QueueInfo& queue, int carrier);
    void product1010(const QueueInfo& queue, int carrier);
    void product1011(const QueueInfo& queue, int carrier);
    void product1012(const QueueInfo& queue, int carrier);
    void product1013(const QueueInfo& queue);
    void product1014(const QueueInfo& queue, int carrier);
    void product1015(const QueueInfo& queue);
    void product1016(const QueueInfo& queue);
    void product1017(const QueueInfo& queue);
    void product1020(const QueueInfo& queue);
    void moveEnemy(Enemy* enemy);

    // Drops.
    void dropById(Enemy* enemy);
    void dropItem2(Enemy* enemy);
    void scatter(const Enemy& source, int id, int count);
    void diamondAction(Item* item);
    void productArmouredItem();

    // Planes that the boss summons. `index` counts the six planes of a launch, the left three first.
    void autoPlane(const std::vector<int>& launch);
    void createAutoPlane(Vec2 point, int shot);
    void createAutoPlane(int shot);
    void createAutoPlane();
    void createWings(Vec2 point, int index);
    void playWingAction(Sprite* wing, int index);
    void autoPlaneLineMove(Enemy* plane, int index, int straight);
    void autoPlaneLineMove1(Enemy* plane, int index);
    void autoPlaneLineMove2(Enemy* plane);
    void autoPlaneCurveMove1(Enemy* plane, int index);
    void autoPlaneCurveMove2(Enemy* plane, int index);
    void autoPlaneCurveMove3(Enemy* plane, int index);
    void autoPlaneCurveMove4(Enemy* plane, int index);
    void diveAcross(Enemy* plane, int index, float tucked, float plunge, Vec2 end);
    void createGhost(Enemy* plane);
    void hideGhost(Enemy* plane);

    std::vector<Sprite*> wingSprites;
    Node* departures = nullptr; ///< holds the pictures of `showDeparture`; the hidden ones are free
    float scriptClock = 0;
    int nextRow = 0;
    int rowCount = 0;
    std::vector<levelInfo> levelRows;
    bool guideWarningPending = true;
    int pendingBossId = 0;
    std::unique_ptr<GameObjectPoolManager> poolManager;
};

} // namespace belmivo
