// The three pools of a battle: enemies, enemy bullets and pick-ups.
#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/foundation/GameObjectPool.h"
#include "game/player/Item.h"

namespace belmivo {

class GameObjectPoolManager {
public:
    Ptr<Enemy> getEnemy() { return enemies.get(); }
    void recycleEnemy(Enemy* enemy) { enemies.recycle(enemy); }
    Ptr<EnemyBullet> getEnemyBullet() { return enemyBullets.get(); }
    void recycleEnemyBullet(EnemyBullet* bullet) { enemyBullets.recycle(bullet); }
    Ptr<Item> getItem() { return items.get(); }
    void recycleItem(Item* item) { items.recycle(item); }

private:
    GameObjectPool<Enemy> enemies;
    GameObjectPool<EnemyBullet> enemyBullets;
    GameObjectPool<Item> items;
};

} // namespace belmivo
