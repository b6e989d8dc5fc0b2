// A boss: a skeleton that carries weapon parts, fires them on a timeline, and lives through two phases.
#pragma once

#include "engine/skeleton/Skeleton.h"
#include "game/bosses/BossRules.h"

#include <array>

namespace belmivo {

class Bullet;
class BossBulletEmit;
struct BossAnatomy;
struct boss_;
struct emitter_;

/// The boss's row of the enemy table, scaled by the difficulty.
struct boss_stat_ {
    float barHp = 0; ///< the hit points of a full bar in this phase
    float attack = 0;
    float defence = 0;
    float attributeDefence = 0;
    int attribute = 0;
    float attributeAttack = 0;
    int score = 0;
    int picture = 0;
    std::array<int, 3> dropInfo{};
};

/// A slot of the skeleton that flashes when a weapon part is hit.
struct warningData {
    Skeleton::Slot* slot = nullptr; ///< null when the skeleton lacks it
    int partNo = -1;
    bool flashing = false;
};

/// By itself it is the boss of type 3001; BossKinds.h has the others. It builds itself when it enters the scene.
class Boss : public Node {
public:
    Boss();

    /// The entry from above, after which the boss fights.
    virtual void moveDown();

    /// The body's hit rectangle, in the battle's space.
    virtual Rect getRect();
    virtual Rect getHitHeroRect();
    /// The weapon parts of the current phase.
    const std::vector<BossBulletEmit*>& getEmitters() const { return phase == 1 ? emitters1 : emitters; }

    void setHarm(float damage);
    /// Whether the rectangle meets the shield, which then sparks. Only while `shieldUp`.
    bool hitShiled(const Rect& rect);

    /// Holds the boss's fire for the tutorial. The parts of the second phase stay broken afterwards.
    void pauseAll();
    void resumeAll();

    void initWarningColor(int partNo);
    warningData* findDataByID(int partNo);
    /// Ends the attacks of the first phase.
    void clearAllBullets();
    /// Ends the attacks of the second phase for good.
    void clearBoss();

    void createFirstBoss();
    const std::vector<Bullet*>& getBullet() const { return bullets; }
    void removeBossBullet(Bullet* bullet) { std::erase(bullets, bullet); }
    static float getFixHeight(int y) { return fixHeight(y); }

    void update(float seconds) override;

    // Set before the boss enters the scene.
    int typeId = 0;
    int enemyId = 0;
    Node* heroPlane = nullptr;

    Skeleton* skeleton = nullptr;
    Sprite* shield = nullptr;
    bool suspended = true; ///< while entering and changing form: it neither fires nor is hit
    bool shieldUp = false;
    bool paused = false;
    int phase = 1;
    float hp = 0;
    float fullHp = 0; ///< of the second phase
    boss_stat_ stat;
    std::vector<BossBulletEmit*> emitters;  ///< the parts of the second phase
    std::vector<BossBulletEmit*> emitters1; ///< the parts of the first phase

protected:
    explicit Boss(int skeletonNumber);

    virtual void move();
    virtual void createHitRect();
    virtual void createHitHeroRect();
    virtual void breakPart(int partNo);
    virtual void initWarningData();
    virtual void createBoss();
    virtual void registerSelfEvent() {}
    virtual void removeSelfEvent() {}
    virtual void createBossFlame();
    virtual void setFlamePosition();

    /// Drops from `height` to `rest` in a second, and starts to fight.
    void dropIn(float height, float rest, bool showsBars);
    /// One swing to the left, to the right and back, for ever.
    void sway(float seconds);
    void showWreckage(int partNo);
    Sprite* addFlame(Vec2 position, Vec2 scale);

    Sprite* leftFlame = nullptr;
    Sprite* rightFlame = nullptr;

private:
    void onEnter() override;
    void onExit() override;
    void initData();
    void createBossEmitter();
    Ptr<BossBulletEmit> createBossEmitter(int type);
    bool mountParts(const std::vector<emitter_>& mounts, float hpUnit, std::vector<BossBulletEmit*>& parts);
    void registerEvent();
    void refreshProgress();

    void checkEmitter();
    void checkEmitterEmit();
    void whichEmitterEmit(int index);

    void onEvent(int partNo);
    void onHarm(const std::vector<int>& damageAndPart);
    void onUniqueskill();

    void dealChangeData();
    void playChange();
    void hideFlames();

    void createShield();
    void showShield();
    void shieldAction(int tag);

    void die();
    void dieBomb();
    void dieLightAction();

    const BossAnatomy& anatomy;
    const boss_* record = nullptr;
    Sprite* bodySprite = nullptr;
    Rect hitRect;
    Vec2 hitRectOffset;
    Rect heroHitRect;
    std::vector<warningData> warnings;
    std::vector<Bullet*> bullets;
    std::size_t firedCount = 0; ///< entries of the timeline, in this cycle
    int clock = 0;              ///< tenths of a second into the cycle; whole, so that it cannot drift
};

} // namespace belmivo
