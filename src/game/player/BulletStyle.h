// The base of the main gun's six firing patterns. A style is silent, or runs the timers of one bullet level.
#pragma once

#include "game/player/Volley.h"

namespace belmivo {

class HeroBulletLayer;
class HeroPlane;

class BulletStyle : public Layer {
public:
    virtual void createBullet(HeroPlane* plane, HeroBulletLayer* layer);
    /// Fires a level from 1 to 5, the first volley one interval from now. Any other level is silence.
    virtual void shootBullet(int /*level*/, float /*interval*/) {}
    virtual void stopShootBullet() { unscheduleAll(); }
    /// Copies the fighter's damage; later changes of the fighter do not reach the style.
    void initBulletData();
    void removeBullet(Node*) {}

protected:
    /// Replaces all timers by the level's own. `stages` starts at level 1.
    template <class Style>
    void startStage(int level, float interval, std::initializer_list<void (Style::*)()> stages) {
        unscheduleAll();
        if (level >= 1 && level <= std::ssize(stages))
            schedule(stages.begin()[level - 1], interval);
    }
    void fire(float speed, Volley volley, float attributeFactor = 1);

    int volleyCount = 0;
    HeroPlane* heroPlane = nullptr;
    HeroBulletLayer* bulletLayer = nullptr;

private:
    float attack = 0;
    float secondAttack = 0;
    int attribute = 0;
    float attributeAttack = 0;
};

} // namespace belmivo
