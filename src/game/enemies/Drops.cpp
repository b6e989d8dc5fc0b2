// The pick-ups that dead enemies leave, and the tutorial's armour box.
#include "game/enemies/EnemyLayer.h"

#include "game/enemies/Enemy.h"
#include "game/foundation/GameUIHelp.h"
#include "game/player/Item.h"

namespace belmivo {

// Scatters the first drop, then hands over to dropItem2, which adds the second one and removes the
// enemy. The caller must not remove the enemy as well.
void EnemyLayer::dropById(Enemy* enemy) {
    scatter(*enemy, enemy->getDropId(), enemy->getDropNum());
    dropItem2(enemy);
}

void EnemyLayer::dropItem2(Enemy* enemy) {
    if (enemy->getDropId2() != 0)
        scatter(*enemy, enemy->getDropId2(), enemy->getDropNum2());
    // Comes last, because scatter still reads the enemy's position and size.
    removeEnemy(enemy);
}

void EnemyLayer::scatter(const Enemy& source, int id, int count) {
    const Size size = source.getEnemyContentSize();
    for (int i = 0; i < count; ++i) {
        Item* item = addItem(id);
        if (Item::isDiamond(id)) {
            // Spreads diamonds over the whole picture: for one 100 wide, a roll of 0 to 100 less
            // the half size lands between -50 and 50 from the middle.
            const Vec2 within{randomInt(0, static_cast<int>(size.width)), randomInt(0, static_cast<int>(size.height))};
            item->setPosition(source.getPosition() + within - size.center());
            diamondAction(item);
            item->scheduleUpdate();
        } else {
            item->setItemPos(source.getPosition());
            item->itemMove();
        }
    }
}

void EnemyLayer::diamondAction(Item* item) {
    item->runTagged(Item::FallTag, easeBackIn(moveBy(2.1f, {0, -DesignHeight})), [this, item] { removeItem(item); });
}

void EnemyLayer::dropSkillItem(int count, Vec2 position) {
    for (int i = 0; i < count; ++i) {
        Item* item = addItem(Item::SkillCharge);
        item->setItemPos(position + Vec2{randomInt(-50, 50), randomInt(-50, 50)});
        item->itemMove();
    }
}

void EnemyLayer::productArmouredItem() {
    Item* box = getItem();
    box->setItemInfo(Item::ArmourBox);
    box->setGlobalZ(AboveGuideZ);
    addChild(box, {.at = {DesignWidth / 2, DesignHeight}});
    // The box comes straight from getItem and not through addItem, so it is set up, added and
    // listed among the live items by hand.
    liveItems.push_back(box);
    box->moveArmouredToHero();
}

} // namespace belmivo
