// A boss on an empty field, with a bare node for the fighter that it aims at.
#pragma once

#include "game/bosses/Boss.h"
#include "game/bosses/BossBullet.h"
#include "game/bosses/BossBulletEmit.h"
#include "game/bosses/BossLayer.h"
#include "game/foundation/PlayerData.h"
#include "support/game/GameFixture.h"

namespace support {

inline constexpr int FirstBoss = 3001;
inline constexpr int LastBoss = 3014;

class BossFixture : public GameFixture {
protected:
    /// In a new scene. The warning has begun.
    void summon(int type) {
        for (const char* sheet : {"fight_menu_layer.plist", "bullet_boom.plist"}) // A battle would have added them.
            addSheet(sheet);
        Scene& field = showScene<Scene>();
        fighter = field.add<Node>({.at = {360, 200}});
        const auto made = create<BossLayer>(type);
        made->setHeroPlane(fighter);
        field.addChild(made);
        layer = made;
        boss = layer->boss;
    }
    void awaitFight() {
        await("the boss's first move", [this] { return !boss->suspended; });
    }
    void meet(int type, int phase = 1) {
        summon(type);
        awaitFight();
        if (phase == 2) {
            boss->setHarm(boss->hp);
            awaitFight();
        }
    }

    /// Gives a boss this one weapon for its first phase, and no timeline.
    BossBulletEmit& mount(const std::string& weapon, Vec2 at = {360, 900}, int type = 3011) {
        boss_& record = playerData().bossMap.at(std::to_string(type));
        record.emitters1 = {{.id = weapon, .x = at.x, .y = at.y, .hp = 10}};
        record.timeline1 = {1};
        meet(type);
        return *boss->emitters1.front();
    }
    static BossBulletEmit& trigger(BossBulletEmit& part) {
        part.getPower();
        part.beginEmit();
        return part;
    }

    static Rect fighterAt(Vec2 position) { return Rect::around(position, {50, 50}); }
    /// Whether a fighter there would be hit now; unlike `hitHero` it spends no bullet.
    static bool hurts(BossBulletEmit& part, Vec2 position) {
        return std::ranges::any_of(part.getHazards(), [position](const Hazard& hazard) {
            return hazard.armed && hazard.meets(fighterAt(position));
        });
    }
    /// Keeps the names of these notifications as they come.
    void listenTo(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            scene()->observe(name, [this, name] { heard.emplace_back(name); });
    }

    BossLayer* layer = nullptr;
    Boss* boss = nullptr;
    Node* fighter = nullptr;
    std::vector<std::string> heard;
};

} // namespace support
