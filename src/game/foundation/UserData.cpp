/*
 * Creates the save record, turns it into bytes, and reads bytes back while mending values out of
 * range. parseUserData copies a fresh record, lays the file's bytes over it and passes it to
 * repairFields, which checks it field by field through Repair. Each mended field leaves its name
 * in `faults`, but the record is usable either way. The order of checks matters for equipment: the
 * owned ids must be mended before the worn pieces are compared with them.
 */
#include "game/foundation/UserData.h"

#include "game/game.h"

#include <bit>
#include <cstring>

namespace belmivo {

// The record is written and read as raw memory. A fixed size catches a change of length, and
// unique representations mean that the compiler adds no hidden padding: gaps must be declared as
// fields, so every byte written has a definite value.
static_assert(sizeof(UserData) == 912 && std::has_unique_object_representations_v<UserData>);
static_assert(std::endian::native == std::endian::little);

namespace {

/// Leaves room to earn more without overflow.
constexpr int MaxCount = 1'000'000'000;

/// Mends the values of a record that lie outside their ranges: most take the value of a new record.
class Repair {
public:
    Repair(ParsedUserData& parsed, const UserData& fresh) : parsed(parsed), fresh(fresh) {}

    template <class T>
    void range(const char* name, T& field, int low, int high) {
        check(name, field, within(low, high), fromFresh());
    }
    /// A value out of range becomes the nearer end of it.
    template <class T>
    void clamp(const char* name, T& field, int low, int high) {
        check(name, field, within(low, high),
              [=](auto& element, int value) { element = std::clamp(value, low, high); });
    }
    /// A value out of range becomes `instead`.
    template <class T>
    void rangeOr(const char* name, T& field, int low, int high, int instead) {
        check(name, field, within(low, high), [=](auto& element, int) { element = instead; });
    }
    template <class T>
    void flag(const char* name, T& field) {
        range(name, field, 0, 1);
    }
    template <class T>
    void equipment(const char* name, T& field, int kind) {
        // Fighters begin at DefaultArmouredId, the other kinds at model 1. An id of 0 passes for
        // all kinds, as it marks an empty slot or nothing worn.
        const int first = kind == ArmouredKind ? DefaultArmouredId : equipmentId(kind, 1);
        check(
            name, field, [=](int id) { return id == 0 || (id >= first && id <= equipmentId(kind, ModelsPerKind)); },
            fromFresh());
    }
    /// A worn piece must be owned, but for the fighter that every player has, and none at all. One that is not
    /// owned gives way to that fighter, or else to the first piece of its kind that is owned.
    void worn(const char* name, std::int32_t& id, const UserData::Slots& owned) {
        // `owned` must already be mended, because a piece found here may be put on without another
        // check.
        const auto firstOwned = std::ranges::find_if(owned, [](int piece) { return piece != 0; });
        check(
            name, id,
            [&](int piece) { return piece == 0 || piece == DefaultArmouredId || std::ranges::count(owned, piece) > 0; },
            [&](std::int32_t& piece, int) {
                // A new record holds DefaultArmouredId for the fighter and 0 for the other kinds.
                // So a wingman that is not owned first becomes 0, then the first wingman owned,
                // and stays 0 if there is none.
                if (takeFresh(piece) == 0 && firstOwned != owned.end())
                    piece = *firstOwned;
            });
    }

private:
    static auto within(int low, int high) {
        return [=](int value) { return value >= low && value <= high; };
    }

    /// Mends a field with the value of a new record.
    auto fromFresh() {
        return [this](auto& element, int) { takeFresh(element); };
    }

    // `field` must lie inside parsed.record. Its distance from the start of that record finds the
    // same place in `fresh`, which works for single array elements too: levelStars[1][2] is
    // replaced by the fresh levelStars[1][2]. This spares callers from naming each field twice.
    template <class T>
    T takeFresh(T& field) {
        const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&parsed.record);
        std::memcpy(&field, reinterpret_cast<const char*>(&fresh) + offset, sizeof field);
        return field;
    }

    // Calls itself for each element of an array, through all dimensions, so one bad element is
    // mended and its neighbours keep their values.
    template <class T>
    void check(const char* name, T& field, const auto& isUsable, const auto& mend) {
        if constexpr (std::ranges::range<T>) {
            for (auto& element : field)
                check(name, element, isUsable, mend);
        } else {
            // Read as bytes: a damaged bool is neither true nor false.
            int value = 0;
            // A field shorter than an int fills the low bytes, which works because the byte order
            // is little-endian: a bool stored as 7 reads as 7 and fails the range 0 to 1. Fields
            // checked here may have at most 4 bytes, or the copy would run past `value`.
            std::memcpy(&value, &field, sizeof field);
            if (isUsable(value))
                return;
            // The elements of one array are checked in a row, so comparing with the last fault is
            // enough: five bad elements of levelStars are reported once.
            mend(field, value);
            if (parsed.faults.empty() || parsed.faults.back() != name)
                parsed.faults.push_back(name);
        }
    }

    ParsedUserData& parsed;
    const UserData& fresh;
};

bool hasWonALevel(const UserData& data) {
    return std::ranges::any_of(data.completeLevel, [](int level) { return level > 0; });
}

void repairFields(ParsedUserData& parsed, const UserData& fresh) {
    UserData& data = parsed.record;
    Repair repair(parsed, fresh);
    repair.range("levelStars", data.levelStars, 0, MaxStars);
    repair.range("diamonds", data.diamonds, 0, MaxCount);
    repair.range("starCoins", data.starCoins, 0, MaxCount);
    // Clamped, so a count past the last level becomes CampaignLevelCount instead of dropping to
    // the 0 of a new record; a negative one becomes 0.
    repair.clamp("completeLevel", data.completeLevel, 0, CampaignLevelCount);
    repair.range("bossComLevel", data.bossComLevel, 0, BossLevelCount);
    repair.flag("specialCleared", data.specialCleared);
    repair.range("lastChosenLevel", data.lastChosenLevel, 0, CampaignLevelCount);
    repair.flag("soundOn", data.soundOn);
    repair.range("equLevel", data.equLevel, 0, MaxTrackLevel);
    repair.range("skillNum", data.skillNum, 0, MaxCount);
    repair.range("currentHard", data.currentHard, 0, DifficultyCount - 1);
    repair.range("freeLotteryMonth", data.freeLotteryMonth, 0, 12);
    repair.range("freeLotteryDay", data.freeLotteryDay, 0, 31);
    repair.range("loginMonth", data.loginMonth, 0, 12);
    repair.range("loginDay", data.loginDay, 0, 31);
    repair.flag("isFreeLottery", data.isFreeLottery);
    // Goes through range, which, unlike equipment, makes no exception for 0, and so keeps to ids
    // from DefaultArmouredId up.
    repair.range("curArmouredId", data.curArmouredId, DefaultArmouredId, equipmentId(ArmouredKind, ModelsPerKind));
    repair.equipment("curWingmanId", data.curWingmanId, WingmanKind);
    repair.equipment("curMissileId", data.curMissileId, MissileKind);
    repair.equipment("curShieldId", data.curShieldId, ShieldKind);
    repair.range("upgradesBought", data.upgradesBought, 0, MaxCount);
    repair.range("killedTotal", data.killedTotal, 0, MaxCount);
    repair.range("revivesBought", data.revivesBought, 0, MaxCount);
    repair.flag("allKilledOnce", data.allKilledOnce);
    repair.range("bossKills", data.bossKills, 0, 3);
    repair.range("achieveStage", data.achieveStage, 1, MaxAchieveStage);
    repair.flag("bossRewardTaken", data.bossRewardTaken);
    repair.flag("newEquipment", data.newEquipment);
    repair.flag("firstShowBossRush", data.firstShowBossRush);
    // A player who has won a level has been through the tutorial.
    repair.rangeOr("guideStep", data.guideStep, GuideFirstBattle, GuideDone,
                   hasWonALevel(data) ? GuideDone : GuideFirstBattle);
    // The arrays are indexed by kind - 1. An id outside the range of its own kind is replaced by
    // the fresh value of that slot, which is 0, an empty slot, in a new record.
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        repair.equipment("ownedIds", data.owned[kind - 1].ownedIds, kind);
        repair.range("ownedStars", data.owned[kind - 1].ownedStars, 0, MaxStars);
    }
    // Must follow the order of the kinds, since kind - 1 picks the entry.
    constexpr std::array<std::pair<const char*, std::int32_t UserData::*>, EquipmentKindCount> WornIds{{
        {"curArmouredId", &UserData::curArmouredId},
        {"curWingmanId", &UserData::curWingmanId},
        {"curMissileId", &UserData::curMissileId},
        {"curShieldId", &UserData::curShieldId},
    }};
    // A separate loop after the one above, because worn relies on mended ownedIds.
    for (int kind = ArmouredKind; kind <= ShieldKind; ++kind) {
        const auto& [name, worn] = WornIds[kind - 1];
        repair.worn(name, data.*worn, data.owned[kind - 1].ownedIds);
    }
}

} // namespace

// A single `now` sets the login date and all gift times, so they agree. The lottery dates stay 0.
UserData newUserData(std::int64_t now) {
    UserData record;
    record.loginMonth = localDate(now).month;
    record.loginDay = localDate(now).day;
    std::ranges::fill(record.giftTime, now);
    return record;
}

std::string toBytes(const UserData& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Accepts input of any length. Empty input gives the fresh record and one fault; of input that is
// too long, only the first sizeof(UserData) bytes are used.
ParsedUserData parseUserData(std::string_view bytes, const UserData& fresh) {
    ParsedUserData parsed{fresh, {}};
    if (bytes.size() > sizeof(UserData))
        parsed.faults.push_back(fmt::format("more than {} bytes", sizeof(UserData)));
    else if (bytes.size() < sizeof(UserData))
        parsed.faults.push_back(fmt::format("a size of {} bytes", bytes.size()));
    // A field that is cut in two counts as absent.
    const std::size_t whole = std::min(bytes.size(), sizeof(UserData)) / sizeof(std::int32_t) * sizeof(std::int32_t);
    // For a file of 10 bytes, `whole` is 10 / 4 * 4 = 8: the first two integers come from the
    // file, and all after them keeps the fresh values.
    std::copy_n(bytes.begin(), whole, reinterpret_cast<char*>(&parsed.record));
    repairFields(parsed, fresh);
    return parsed;
}

} // namespace belmivo
