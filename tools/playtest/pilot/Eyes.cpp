/*
 * Turns the live battle into what a human pilot would believe of it: late, slightly wrong and
 * short of attention. A glance records the screen exactly, works out speeds against the glance
 * before, and queues the result. The view that leaves the queue is then misjudged, moved on by the
 * delay and thinned out. Errors are applied only on leaving, so the queue holds true boxes for the
 * next speeds to be taken from.
 */
#include "pilot/Eyes.h"

#include "game/bosses/Boss.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyLayer.h"
#include "game/player/HeroPlane.h"
#include "game/player/Item.h"

namespace playtest {
namespace {

/// Units a tick. What moved faster has vanished and come back as something else.
constexpr float FastestFlight = 45;
/// The most by which a place is misjudged, in units, and a speed, as a share of it.
constexpr float PlaceError = 14;
constexpr float SpeedError = 0.2f;
/// Of the flying shots, only this many are followed: the nearest.
constexpr std::ptrdiff_t Attention = 8;

void overlookFarShots(View& view, Vec2 fighter) {
    // Puts first what must not be overlooked: other kinds, slanted beams and tall ones. What comes
    // back is the tail of ordinary shots, which reaches to the view's end, so cutting it short
    // below leaves the rest alone.
    const auto shots = std::ranges::stable_partition(view, [](const Sighting& thing) {
        return thing.kind != Sighting::Shot || thing.ray != Vec2{} || thing.box.height > BeamHeight;
    });
    if (std::ssize(shots) <= Attention)
        return;
    std::ranges::stable_sort(shots, {}, [&](const Sighting& shot) { return shot.box.center().distance(fighter); });
    view.erase(shots.begin() + Attention, shots.end());
}

} // namespace

const View& Eyes::glance(const FightLayer& fight) {
    View view = std::move(belief_);
    view.clear();
    look(fight, view);
    judgeSpeeds(view, memory_.back());
    // The queue starts with four empty views (12 / 3), so the first four calls return an empty
    // view and the fifth returns the first glance.
    memory_.push_back(std::move(view));

    belief_ = std::move(memory_.front());
    memory_.pop_front();
    for (Sighting& thing : belief_) {
        // Speed first, as the place is carried on with the misjudged speed. With velocity (0, -10)
        // and error (0.5, -1) the speed becomes (1, -12), and the box moves by (7, -14) + (12,
        // -144).
        thing.velocity += thing.error * (SpeedError * thing.velocity.length());
        thing.box = thing.box.movedBy(thing.error * PlaceError + thing.velocity * DelayTicks);
    }
    overlookFarShots(belief_, fight.heroPlane->getPosition());
    return belief_;
}

void Eyes::look(const FightLayer& fight, View& view) {
    const Rect screen{{-columnOffset(), 0}, visibleSize()};
    const auto see = [&](Sighting thing) {
        if (thing.box.intersects(screen))
            view.push_back(std::move(thing));
    };
    for (const auto& bullet : fight.enemyLayer->liveEnemyBullets)
        if (bullet->isVisible())
            see({Sighting::Shot, bullet->getBulletRect(), bullet.get()});
    for (const auto& enemy : fight.enemyLayer->liveEnemies)
        if (!enemy->isDead && enemy->isVisible())
            see({enemy->untouchable ? Sighting::Unshootable : Sighting::Plane, enemy->getEnemyRect(), enemy.get()});
    for (const auto& item : fight.enemyLayer->liveItems)
        if (!Item::isDiamond(item->getItemId()))
            see({Sighting::PickUp, item->getItemRect(), item.get()});
    if (!fight.boss || !fight.boss->isShown())
        return;
    see({Sighting::BossBody, fight.boss->getRect(), fight.boss});
    for (BossBulletEmit* part : fight.boss->getEmitters()) {
        // A destroyed part is skipped with its hazards; one without width is not listed itself,
        // but its hazards are.
        if (part->hp <= 0)
            continue;
        if (part->getRect().width > 0)
            see({Sighting::BossPart, part->getRect(), part});
        for (const Hazard& hazard : part->getHazards())
            see({hazard.armed ? Sighting::Shot : Sighting::Warning, hazard.box, hazard.bullet, hazard.ray});
    }
}

void Eyes::judgeSpeeds(View& view, const View& before) {
    index_.clear();
    for (const Sighting& thing : before)
        if (thing.who)
            index_.emplace_back(thing.who.get(), &thing);
    std::ranges::sort(index_);
    for (Sighting& thing : view) {
        const Node* who = thing.who.get();
        const auto match = std::ranges::lower_bound(index_, who, {}, [](const auto& entry) { return entry.first; });
        // New things, and those that changed kind, such as a Warning turned Shot, draw a fresh
        // error and count as still until the next glance.
        if (match == index_.end() || match->first != who || match->second->kind != thing.kind) {
            std::uniform_real_distribution<float> share(-1, 1);
            thing.error = {share(chance_), share(chance_)};
            continue;
        }
        thing.error = match->second->error;
        const Vec2 velocity = (thing.box.center() - match->second->box.center()) / GlanceTicks;
        // A jump of 150 units in 3 ticks gives 50, above the limit: the thing counts as still but
        // keeps its error.
        if (velocity.length() <= FastestFlight)
            thing.velocity = velocity;
    }
}

} // namespace playtest
