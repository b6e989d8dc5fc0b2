// The three pools of a battle: enemies, enemy bullets and pick-ups.
#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/foundation/GameObjectPool.h"
#include "game/player/Item.h"

namespace belmivo {

// Each get call hands out an object from one pool and the recycle call beside it returns it there.
// The manager holds the pools by value, so they are destroyed with it.
class GameObjectPoolManager {
public:
    Enemy* getEnemy() { return enemies.get(); }
    void recycleEnemy(Enemy* enemy) { enemies.recycle(enemy); }
    EnemyBullet* getEnemyBullet() { return enemyBullets.get(); }
    void recycleEnemyBullet(EnemyBullet* bullet) { enemyBullets.recycle(bullet); }
    Item* getItem() { return items.get(); }
    void recycleItem(Item* item) { items.recycle(item); }

private:
    GameObjectPool<Enemy> enemies;
    GameObjectPool<EnemyBullet> enemyBullets;
    GameObjectPool<Item> items;
};

} // namespace belmivo
