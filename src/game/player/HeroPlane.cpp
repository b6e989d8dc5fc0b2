// The fighter's making, its stats, its energy and its rampage.
#include "game/player/HeroPlane.h"

#include "game/foundation/foundation.h"
#include "game/player/HeroBulletLayer.h"
#include "game/player/Wingman.h"

namespace belmivo {

namespace {

// The weak pointer leaves a battle's fighter to its owner, while standIn is what keeps a fighter
// made on demand alive.
struct CurrentFighter {
    Weak<HeroPlane> fighter;
    Ptr<HeroPlane> standIn; ///< made because someone asked outside a battle
};

constexpr std::array StartEnergyByStar{1, 3, 6, 10};
/// The most energy that each bullet level stands for.
constexpr std::array EnergyByLevel{1, 3, 6, 9, 10};

float factorOf(UpgradeTrack track) {
    return trackFactor(userData().equLevel[track]);
}

float wholeCell(const CSVParser::Row& row, int column) {
    return static_cast<float>(row.intAt(column));
}

} // namespace

HeroPlane& HeroPlane::getInstance() {
    auto& current = singleton<CurrentFighter>();
    if (!current.fighter)
        current.standIn = create<HeroPlane>();
    return *current.fighter;
}

void HeroPlane::init() {
    singleton<CurrentFighter>() = {this, nullptr};
    // The ids come first because model() works from armouredId, and pictureSize is read only once
    // the body shows its model.
    armouredId = userDataManager().getCurArmouredId();
    missileId = userDataManager().getCurMissileId();
    shieldId = userDataManager().getCurShieldId();
    body = add<Sprite>();
    showBodyOfModel();
    pictureSize = body->getContentSize();
    if (armouredId > NormalId)
        addRoleSkeleton(model());
    addFlame();
    initHeroPlaneData();
    shootMissile();
    addHeroPlaneLaser();
    createHpNode();
    protectBubble = add<Sprite>({.visible = false}, "flame/protect.png");
    checkGuide();
}

void HeroPlane::initHeroPlaneData() {
    UserDataManager& data = userDataManager();
    // Read before changeArmouredData, whose growth factor depends on it.
    star = data.getEqumentReallyStar(armouredId);
    changeArmouredData();
    if (missileId) {
        const CSVParser::Row row = data.getEqumentDataById(missileId);
        missileAttack = factorOf(MissileTrack) * wholeCell(row, EquipmentColumn::Attack1);
        missileAttribute = row.intAt(EquipmentColumn::Attribute);
        missileAttributeAttack = row.floatAt(EquipmentColumn::AttributeAttack);
    }
    if (shieldId) {
        const CSVParser::Row row = data.getEqumentDataById(shieldId);
        // Added on top of the armour's defence, which changeArmouredData assigns, so the order
        // matters. A shield with 20 and 2 stars adds 26.
        defence += static_cast<float>(row.intAt(EquipmentColumn::Defence) + 3 * data.getEqumentReallyStar(shieldId));
        shieldRate = wholeCell(row, EquipmentColumn::AttributeAttack) / 100;
    }
    // Two stars start at level 3 with energy 6, the same pair that setBulletLv would work out. A
    // star count outside the range leaves both values as they were.
    if (star >= 0 && star <= MaxStars) {
        bulletLevel = star + 1;
        energy = StartEnergyByStar[star];
    }
}

void HeroPlane::changeArmouredData() {
    const CSVParser::Row row = userDataManager().getEqumentDataById(armouredId);
    const float growth = equStarNumGrowth[std::clamp(star, 0, MaxStars)];
    const auto grown = [&](UpgradeTrack track, int column) {
        return factorOf(track) * wholeCell(row, column) * growth;
    };
    hp = maxHp = grown(HpTrack, EquipmentColumn::Hp);
    attribute = row.intAt(EquipmentColumn::Attribute);
    defence = grown(DefenceTrack, EquipmentColumn::Defence);
    attributeDefence = row.floatAt(EquipmentColumn::AttributeDefence);
    attack = grown(AttackTrack, EquipmentColumn::Attack1);
    secondAttack = grown(AttackTrack, EquipmentColumn::Attack2);
    thirdAttack = grown(AttackTrack, EquipmentColumn::Attack3);
    attributeAttack = row.floatAt(EquipmentColumn::AttributeAttack) * growth;
}

void HeroPlane::setHeroBulletLayer(HeroBulletLayer* layer) {
    bulletLayer = layer;
    bulletLayer->shootBullet(bulletLevel);
    shooting = true;
}

void HeroPlane::startShootBullet() {
    if (dead)
        return;
    // stopShootBullet removes the countdown timer but keeps rampageLeft, so a break in firing
    // pauses the rampage and this branch picks up the seconds that were left.
    if (rampageLeft > 0)
        startRampage();
    else
        bulletLayer->shootBullet(bulletLevel);
    forEachWingman([](Wingman& wingman) { wingman.shootBullet(); });
    shootMissile();
    shooting = true;
}

void HeroPlane::stopShootBullet() {
    bulletLayer->stopShootBullet();
    forEachWingman([](Wingman& wingman) { wingman.stopShootBullet(); });
    stopShootHeroLaser();
    unscheduleAll();
    setHeroColorNormal();
    shooting = false;
}

void HeroPlane::setEnergy() {
    // Goes from level to energy, the reverse of setBulletLv: level 4 gives 9.
    if (bulletLevel >= 1 && bulletLevel <= RampageLevel)
        energy = EnergyByLevel[bulletLevel - 1];
    post(event::UpdateEnergy, energy);
}

void HeroPlane::setBulletLv() {
    energy = std::max(energy, 1);
    post(event::UpdateEnergy, energy);
    // Finds the first level whose top energy is enough: for 4 that is the 6 at index 2, so level
    // 3.
    const auto level = static_cast<int>(std::ranges::lower_bound(EnergyByLevel, energy) - EnergyByLevel.begin()) + 1;
    // An unchanged level leaves the gun alone, since starting it again would restart its timers
    // and cycles.
    if (std::exchange(bulletLevel, level) != level)
        bulletLayer->shootBullet(level);
}

void HeroPlane::startRampage() {
    heroRampage();
    startCountdown();
}

void HeroPlane::heroRampage() {
    playEffect("sound/rampage.mp3");
    // bulletLevel is left as it is, so a rampage begun at level 2 falls back to level 2
    // afterwards.
    bulletLayer->shootBullet(RampageLevel);
    if (armouredId != NormalId)
        showRampageAnimation();
}

void HeroPlane::startCountdown() {
    schedule(&HeroPlane::countingRampage, 0.1f);
}

void HeroPlane::countingRampage(float seconds) {
    rampageLeft -= seconds;
    if (rampageLeft > 0)
        return;
    rampageLeft = 0;
    // At level 5 the end of the rampage costs a level: it drops to 4 and the energy to 9. This
    // precedes stopRampage, which restarts the gun at bulletLevel and would otherwise go on at
    // level 5.
    if (bulletLevel == RampageLevel) {
        --bulletLevel;
        setEnergy();
    }
    unschedule(&HeroPlane::countingRampage);
    stopRampage();
}

void HeroPlane::stopRampage() {
    bulletLayer->shootBullet(bulletLevel);
    // Restarting the gun clears only the style's timers; the dark fighter's beam needs its own
    // stop.
    stopShootHeroLaser();
    stopRampageAnimation();
}

} // namespace belmivo
