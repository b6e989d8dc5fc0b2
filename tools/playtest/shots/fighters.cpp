// Each fighter's normal and rampage fire with the wingman and missile of its element.
#include "game/battle/FightLayer.h"
#include "game/enemies/EnemyLayer.h"
#include "game/player/HeroPlane.h"
#include "game/player/Item.h"
#include "shots/Studio.h"

namespace playtest {
namespace {

/// Takes away whatever enemies drop, before it can be collected: an upgrade would start a rampage.
void withholdDrops(FightLayer& fight) {
    Node* collector = fight.add<Node>();
    for (const event::Name drop : {event::DropItem, event::DropItem2}) {
        collector->observe(drop, [field = fight.enemyLayer] {
            while (!field->liveItems.empty())
                field->removeItem(field->liveItems.back());
        });
    }
}

const ShotArea Fighters("fighters", [](Studio& studio) {
    studio.launchSkippingLoading(studio.tutoredSave());
    for (int model = 0; model <= ModelsPerKind; ++model) {
        userData().curArmouredId = equipmentId(ArmouredKind, model);
        userData().curWingmanId = model ? equipmentId(WingmanKind, model) : 0;
        userData().curMissileId = model ? equipmentId(MissileKind, model) : 0;
        studio.startBattle(4 + 3 * model, 20);
        FightLayer& fight = the<FightLayer>();
        HeroPlane& fighter = *fight.heroPlane;
        fighter.invincible = true;
        withholdDrops(fight);
        studio.runFor(8);
        while (fighter.bulletLevel < 4)
            fight.getItem(Item::BulletUpgrade);
        // From a fresh start, the wingmen's beams and rings show at about 4.2 s.
        fighter.startShootBullet();
        studio.runFor(4.28f);
        studio.shoot(fmt::format("{}_normal", model));
        fight.getItem(Item::Rampage);
        studio.runFor(2.35f);
        studio.shoot(fmt::format("{}_rampage", model));
    }

    FightLayer& fight = the<FightLayer>();
    fight.heroPlane->invincible = false;
    fight.heroPlane->beHit(fight.heroPlane->maxHp / 2);
    fight.getItem(Item::Hp);
    fight.getItem(Item::Protect);
    studio.runFor(1);
    studio.shoot("bubble");
    while (!fight.heroPlane->dead)
        fight.heroPlane->beHit(fight.heroPlane->maxHp);
    studio.runFor(0.35f);
    studio.shoot("death");
});

} // namespace
} // namespace playtest
