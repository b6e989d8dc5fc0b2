// What a boss's weapon parts fire. It reports the end of its flight and its leaving the screen; its part removes it.
#pragma once

#include "game/bosses/BossRules.h"
#include "game/foundation/PlayerData.h"
#include "game/player/Bullet.h"

namespace belmivo {

enum STATE { Waiting, Flying, Stopped };

/// A weapon record's "name_type".
enum BulletKind { SpriteBullet = 0, SkeletonBullet = 1, DropDownBullet = 5 };

/// It takes shape when it enters the scene, and flies straight on from where it is then.
class BossBullet : public Bullet {
public:
    enum RectMode { CoreRect, BeamRect };

    static Ptr<BossBullet> createEx(const bullet_attribute& record, std::string_view name, int kind) {
        return create<BossBullet>(record, name, kind);
    }
    BossBullet(const bullet_attribute& record, std::string_view name, int kind)
        : record(record), name(name), kind(kind) {}

    void update(float seconds) override;
    void setBulletState(STATE next) { state = next; }
    /// Starts a new flight from where it is.
    void launch(int unitsPerSecond);
    /// Circles for four seconds, and then flies. A direction of 1 is counter-clockwise, -1 clockwise.
    void runCircleAction(int radius, Vec2 centre, int direction);
    /// Plays a skeleton bullet's "bomb".
    void play(std::function<void()> done);
    void eraseBullet();

    /// In the battle's space.
    const Rect& getRect(RectMode mode);
    /// Takes a point of the parent's space to the battle's.
    Vec2 toBattle(Vec2 point) const;

    /// Hides it until `strike`, and tells where in its parent's space it is going to hurt.
    void announce(const Rect& area);
    void strike();

    // These leave a skeleton bullet as it is.
    void setPicture(std::string_view frame);
    void playFrames(Action animation);

    STATE state = Waiting;
    bool overPosted = false;
    const bullet_attribute record;
    Node* display = nullptr;
    float angle = 0;   ///< degrees
    Vec2 laserEnd;     ///< where a slanted beam was aimed
    float runTime = 0; ///< seconds of flight; also the clock of the circling
    Weak<Node> target; ///< what it turns towards while it waits
    std::optional<Rect> warning;

private:
    void onEnter() override;
    void init();
    void createSP();
    void createBullet();
    void initAction();
    void bulletAutoStopToMove();
    void refreshBulletState();
    void rotateBulletByHero();
    void whereDropDown();
    void stopAction();
    void circleAction(float seconds);
    void turnTo(float degrees);
    bool isOffScreen() const;

    std::string name; ///< a frame, or the stem of a skeleton's files
    int kind;
    int speed = 0; ///< units a second
    float elapsed = 0;
    bool reached = false;
    Vec2 startPos;
    Rect bulletRect;
    int circleRadius = 0;
    int circleDirection = 1;
    Vec2 circleCentre;
};

} // namespace belmivo
