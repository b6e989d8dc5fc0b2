// The kinds of equipment, how they grow, and the columns of the equipment and enemy tables.
#pragma once

namespace belmivo {

/// An equipment id is its kind times 1000, plus a model from 1 to 5.
enum EquipmentKind : int { ArmouredKind = 1, WingmanKind, MissileKind, ShieldKind };

inline constexpr int EquipmentKindCount = 4;
inline constexpr int ModelsPerKind = 5;
inline constexpr int DefaultArmouredId = 1000;
inline constexpr int MaxStars = 3;

constexpr int equipmentId(int kind, int model) {
    return kind * 1000 + model;
}
constexpr int equipmentKind(int id) {
    return id / 1000;
}
constexpr int equipmentModel(int id) {
    return id % 10;
}

enum UpgradeTrack : int { AttackTrack, DefenceTrack, HpTrack, MissileTrack, WingmanTrack, TrackCount };

inline constexpr int MaxTrackLevel = 25;

/// The factor on attack for each star level.
inline constexpr float equStarNumGrowth[MaxStars + 1] = {1.0f, 1.2f, 1.3f, 1.5f};
/// The growth for each level of an upgrade track.
inline constexpr float skillUpNum = 0.05f;

constexpr float trackFactor(int level) {
    return skillUpNum * static_cast<float>(level) + 1.0f;
}

/// data/shujubiao.csv
namespace EquipmentColumn {
enum : int {
    Name = 1,
    Attack1 = 3,
    Hp = 4,
    Defence = 5,
    Attribute = 7,
    AttributeAttack = 8,
    AttributeDefence = 9,
    Star = 10,
    Attack2 = 11,
    Attack3 = 12,
    Description = 14,
    UnlockPrice = 15,
    StarPrices = 16,
};
} // namespace EquipmentColumn

/// data/enemy.csv
namespace EnemyColumn {
enum : int {
    Hp = 3,
    Attack = 4,
    Defence = 5,
    Attribute = 7,
    AttributeAttack = 8,
    AttributeDefence = 9,
    Score = 10,
    Drop = 11,
    Picture = 12,
    ShootInterval = 13,
};
} // namespace EnemyColumn

} // namespace belmivo
