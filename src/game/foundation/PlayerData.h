// The bosses' weapons as data: the records of "json/bullet.json" and "json/boss.json", and helpers for their users.
#pragma once

#include "game/game.h"

#include <map>

namespace belmivo {

/// An action that a weapon part runs on each new bullet.
struct bullet_info_ {
    int state = 0; ///< which action
    float time = 0;
    float value = 0;
    float origin = 0;
};

/// One bullet of a round.
struct bullet_attribute {
    float rotate = 0; ///< degrees; -90 is straight down
    std::int16_t speed = 0;
    float time = 0;
    float x = 0;
    float y = 0;
    int num = 0;
    float delay = 0;
    int stopType = 0;
    std::int16_t state = 0;
};

/// One kind of weapon part. Times are in seconds.
struct bullet_ {
    std::int16_t id = 0;
    float get_power = 0;    ///< charging before it may fire
    float bullet_delay = 0; ///< between the shots of a round; 0 fires the whole round at once
    float bullet_during = 0;
    float bullet_stop = 0; ///< after a round
    int type = 0;          ///< the class of weapon part, 1 to 30
    int name_type = 0;     ///< the kind of bullet picture
    int hp = 0;
    int num = 0; ///< shots in a round
    std::optional<bullet_info_> info;
    std::string bullet_icon;
    Vec2 start_pos;
    Rect rect; ///< where the part can be hit, relative to it
    std::vector<bullet_attribute> bullets;
};

/// One weapon part on a boss.
struct emitter_ {
    std::string id; ///< its key in PlayerData::bulletMap
    float x = 0;
    float y = 0;
    float hp = 0; ///< absolute in phase 1, a share of the boss's in phase 2
    float per = 1;
    int attr = 1;
};

/// The members ending in 1 are those of phase 1, the others of phase 2.
struct boss_ {
    std::int16_t id = 0;
    std::string name;
    std::vector<float> timeline; ///< firing times; the last is the length of the cycle
    std::vector<emitter_> emitters;
    std::vector<int> emitters_id; ///< for each firing time, an index into `emitters`
    std::vector<float> timeline1;
    std::vector<emitter_> emitters1;
    std::vector<int> emitters_id1;
};

class PlayerData {
public:
    static PlayerData& getInstance() { return singleton<PlayerData>(); }

    /// A file that does not parse, and an entry that lacks what it needs, are logged and add nothing.
    void initData();
    void initEmitterData();
    void initBossData();

    static std::string itos(int number) { return std::to_string(number); }
    /// From 0 to 60, less `offset`.
    static int getRandomAngle(float offset);
    /// The frames `name` + number + ".png". Note that `last` comes before `first`.
    static Action getFramesAnimate(std::string_view name, int last, int first, int fps);
    static void changeTexture(Sprite* sprite, std::string_view frame) { sprite->setPicture(frame); }
    /// A picture with a light that sweeps across it for ever.
    static Ptr<ClippingNode> flowTittleLight(std::string_view maskFrame, std::string_view lightFrame);

    std::map<std::string, bullet_, std::less<>> bulletMap;
    std::map<std::string, boss_, std::less<>> bossMap; ///< by boss type id

private:
    friend PlayerData& engine::singleton<PlayerData>();

    PlayerData() { initData(); }
};

inline PlayerData& playerData() {
    return PlayerData::getInstance();
}

} // namespace belmivo
