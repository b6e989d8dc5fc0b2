// A boss's set-up, its entry, and the timeline on which it fires.
#include "game/bosses/Boss.h"

#include "game/bosses/BossAnatomy.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/bosses/weapons/EffectWeapons.h"
#include "game/enemies/EnemyTable.h"
#include "game/foundation/GameSkeletonCache.h"
#include "game/foundation/foundation.h"

namespace belmivo {

namespace {

constexpr int BaseSkeleton = 4;
constexpr int TwinGunPart = 4; ///< of the first boss; the next part is its second barrel

Vec2 bodyPosition() {
    return {360, belowTop(340)};
}

// A missing record ends the set-up with an error that names the file. The reference points into
// the map, so it lasts only as long as that entry.
template <class Record>
const Record& recordNamed(const std::map<std::string, Record, std::less<>>& records, std::string_view name,
                          std::string_view file) {
    const auto found = records.find(name);
    if (found == records.end())
        throw DataError(file, fmt::format("there is no record \"{}\"", name));
    return found->second;
}

} // namespace

Boss::Boss() : Boss(BaseSkeleton) {}

Boss::Boss(int skeletonNumber) : anatomy(anatomyOf(skeletonNumber)) {}

// initData comes first because the parts need the record and fullHp. The skeleton must exist
// before createHitHeroRect reads its position and initWarningData looks up its slots. The firing
// timer can start this early because suspended is still true, which holds the timeline until the
// entry is over.
void Boss::onEnter() {
    for (const char* sheet :
         {"boss_bullet.plist", "effect1.plist", "effect2.plist", "effect3.plist", "effect4.plist", "effect5.plist"})
        addSheet(sheet);
    initData();
    createBoss();
    createBossEmitter();
    checkEmitter();
    registerEvent();
    createHitRect();
    createHitHeroRect();
    createShield();
    registerSelfEvent();
    createBossFlame();
    initWarningData();
    scheduleUpdate();
}

void Boss::onExit() {
    removeSelfEvent();
}

void Boss::registerEvent() {
    observe(event::Break, &Boss::onEvent);
    observe(event::Harm, &Boss::onHarm);
    observe(event::UniqueSkill, &Boss::onUniqueskill);
}

void Boss::initData() {
    const EnemyStats row = readEnemyStats(enemyId);
    const double factor = bossHard[userDataManager().getCurrentHard()];
    auto scaled = [factor](double value) { return static_cast<float>(value * factor); };
    // The first bar holds 30% of the scaled hit points: 1000 at a factor of 1.5 gives a bar of
    // 450, while fullHp becomes 1500.
    stat = {.barHp = scaled(row.hp * 0.3),
            .attack = scaled(row.attack),
            .defence = scaled(row.defence),
            .attributeDefence = scaled(row.attributeDefence),
            .attribute = row.attribute,
            .attributeAttack = scaled(row.attributeAttack),
            .score = row.score,
            .picture = row.pictureId,
            .dropInfo = {row.dropId, row.dropNum, row.dropChance}};
    hp = stat.barHp;
    fullHp = scaled(row.hp);
    record = &recordNamed(playerData().bossMap, PlayerData::itos(typeId), "json/boss.json");
}

void Boss::createBoss() {
    skeleton =
        add<Skeleton>({.at = bodyPosition()}, GameSkeletonCache::getInstance().getBossSkeletonData(anatomy.skeleton));
    if (anatomy.loopsFirstForm)
        skeleton->loop("one");
    else
        skeleton->play("one");
}

void Boss::createFirstBoss() {
    bodySprite = add<Sprite>({.at = bodyPosition()}, record->name);
}

void Boss::createBossEmitter() {
    // A part of the second phase has hit points as a share of fullHp; one of the first phase has
    // them as a plain number. An unknown weapon in the first list leaves the second unmounted.
    if (mountParts(record->emitters, fullHp, emitters))
        mountParts(record->emitters1, 1, emitters1);
}

bool Boss::mountParts(const std::vector<emitter_>& mounts, float hpUnit, std::vector<BossBulletEmit*>& parts) {
    for (const emitter_& mount : mounts) {
        const bullet_& weapon = recordNamed(playerData().bulletMap, mount.id, "json/bullet.json");
        const Ptr<BossBulletEmit> part = createBossEmitter(weapon.type);
        if (!part)
            return false;
        parts.push_back(part);
        part->setEimitterData(&weapon);
        part->target = heroPlane;
        // The part is already in its list, so numbers start at 1 and run on across both lists:
        // with five parts in the second phase, those are 1 to 5 and the first phase begins at 6.
        part->partNo = static_cast<int>(emitters.size() + emitters1.size());
        part->hp = mount.hp * hpUnit;
        part->per = mount.per;
        part->perInt = static_cast<int>(mount.per);
        addChild(part, {.at = {mount.x, fixHeight(static_cast<int>(mount.y))}});
    }
    return true;
}

Ptr<BossBulletEmit> Boss::createBossEmitter(int type) {
    Ptr<BossBulletEmit> part = createWeapon(type);
    if (!part)
        logError("json/bullet.json: {} is out of type !!!", type);
    else if (auto* lock = dynamic_cast<BossBulletEmitLock*>(part.get()))
        lock->lockTarget = heroPlane;
    return part;
}

void Boss::createHitRect() {
    hitRectOffset = {anatomy.hitCorner.x, belowTop(anatomy.hitCorner.y)};
    hitRect = {hitRectOffset, anatomy.hitSize};
}

void Boss::createHitHeroRect() {
    heroHitRect = {skeleton->getPosition() - Vec2{130, 50}, anatomy.heroHitSize};
}

Rect Boss::getRect() {
    // The offset is the rectangle's corner for a boss at the origin, so adding the current
    // position makes it follow the entry and the sway.
    return hitRect = {hitRectOffset + getPosition(), hitRect.size()};
}

Rect Boss::getHitHeroRect() {
    return heroHitRect = Rect::around(getPosition() + skeleton->getPosition() + Vec2{0, 70}, heroHitRect.size());
}

void Boss::initWarningData() {
    if (!skeleton->findSlot(anatomy.limbs.front().slot))
        return;
    for (const BossAnatomy::Limb& limb : anatomy.limbs) {
        Skeleton::Slot* slot = skeleton->findSlot(limb.slot);
        // For this type a missing slot ends the list, keeping what was added before it. Other
        // types go on and record the limb with a null slot.
        if (!slot && typeId == ShieldedType)
            return;
        if (limb.flashPartNo != BossAnatomy::NeverFlashes)
            warnings.push_back({slot, limb.flashPartNo});
    }
}

void Boss::breakPart(int partNo) {
    logInfo("emitter No.{} is break !!!", partNo);
    showWreckage(partNo);
    // Part numbers start at 1 but indices at 0, so index 4 is part 5: breaking part 4 takes the
    // next one with it.
    if (partNo == TwinGunPart && emitters.size() > TwinGunPart)
        emitters[TwinGunPart]->hp = 0;
}

void Boss::showWreckage(int partNo) {
    for (const BossAnatomy::Limb& limb : anatomy.limbs) {
        if (limb.partNo == partNo)
            skeleton->setAttachment(limb.slot, limb.wreck);
    }
}

Sprite* Boss::addFlame(Vec2 position, Vec2 scale) {
    addSheet("flame.plist");
    auto* flame = add<Sprite>({.at = position, .z = -1, .rotation = 180}, "flame/flame_3_1.png");
    flame->setScale(scale.x, scale.y);
    flame->run(forever(PlayerData::getFramesAnimate("flame/flame_3_", 6, 1, 24)));
    return flame;
}

void Boss::createBossFlame() {
    leftFlame = addFlame({334, belowTop(93)}, {2, 2});
    rightFlame = addFlame({384, belowTop(93)}, {2, 2});
}

void Boss::setFlamePosition() {
    for (Sprite* flame : {leftFlame, rightFlame}) {
        if (flame) {
            flame->setVisible(true);
            flame->setY(belowTop(83));
        }
    }
}

void Boss::hideFlames() {
    for (Sprite* flame : {leftFlame, rightFlame}) {
        if (flame)
            flame->setVisible(false);
    }
}

void Boss::moveDown() {
    dropIn(500, 0, true);
}

void Boss::dropIn(float height, float rest, bool showsBars) {
    playEffect("sound/boss_change_1.mp3");
    setY(height);
    // The move is relative: from 500 to a rest of 0 it travels -500. The sway is relative too, so
    // it may start only when the boss has arrived.
    run(moveBy(1, {0, rest - height}), [this, showsBars] {
        suspended = skeleton->getAnimation() == "change"; // A bomb may have begun the change of form already.
        move();
        if (showsBars)
            refreshProgress();
    });
}

void Boss::move() {
    sway(8);
}

void Boss::sway(float seconds) {
    // For 8 seconds the legs take 2, 4 and 2, and their sums are -104 + 208 - 104 = 0 across and
    // -60 + 60 = 0 down, so the boss does not drift from cycle to cycle.
    run(forever(moveBy(seconds / 4, {-104, -60}), moveBy(seconds / 2, {208, 0}), moveBy(seconds / 4, {-104, 60})));
}

void Boss::checkEmitter() {
    schedule("checkEmitter", 0.1f, [this] {
        // The clock stands still as well, so the timeline resumes where it stopped. While only
        // paused is set, the clock runs on and the shots that fall due are lost.
        if (suspended)
            return;
        checkEmitterEmit();
        ++clock;
    });
}

void Boss::checkEmitterEmit() {
    constexpr double Tolerance = 0.001; // tenths of a second
    const auto& times = phase == 1 ? record->timeline1 : record->timeline;
    const auto& parts = phase == 1 ? record->emitters_id1 : record->emitters_id;
    if (times.empty())
        return;
    // The last time is the length of the cycle, not a shot. With times 1, 2.5 and 4, parts fire at
    // clock 10 and 25, and at 40 the clock returns to 0, where a shot timed at 0 goes off in the
    // same tick.
    if (clock >= times.back() * 10.0 - Tolerance) {
        firedCount = 0;
        clock = 0;
    }
    for (std::size_t i = firedCount; i < std::min(times.size() - 1, parts.size()); ++i) {
        // Ten times a decimal may miss the whole number by a rounding error, so plain equality
        // could skip a shot. Entries with equal times fire together.
        if (std::abs(times[i] * 10.0 - clock) <= Tolerance) {
            ++firedCount;
            whichEmitterEmit(parts[i]);
        }
    }
}

void Boss::whichEmitterEmit(int index) {
    const auto& parts = getEmitters();
    if (paused || index < 0 || index >= std::ssize(parts) || parts[index]->hp <= 0)
        return;
    if (index == 0 && typeId == MedusaType)
        gameSound().stopAllEffect();
    // The charge comes first: a weapon without a charging time is filled at once, so beginEmit
    // already finds it at full power.
    parts[index]->getPower();
    parts[index]->beginEmit();
    parts[index]->setVisible(true);
}

} // namespace belmivo
