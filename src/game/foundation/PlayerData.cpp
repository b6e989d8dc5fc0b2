/*
 * Loads two JSON files into maps of weapon and boss records, and builds a few animations and
 * effects. readRecords parses a file and hands each object in it to a parse function, which fills
 * a record through read, require, numbers and objects. These throw BadEntry when a needed member
 * is absent or a value has the wrong type; only readRecords catches it, so a fault deep inside an
 * entry drops that whole entry and no other. Absent optional members keep the defaults of the
 * record types.
 */
#include "game/foundation/PlayerData.h"

#include "engine/files/Files.h"

#include <rapidjson/document.h>

namespace belmivo {

namespace {

using Value = rapidjson::Value;

/// Why an entry is skipped.
struct BadEntry : std::runtime_error {
    explicit BadEntry(std::string_view member)
        : std::runtime_error(fmt::format("\"{}\" is missing or has the wrong type", member)) {}
};

// `object` must be a JSON object, since FindMember asserts that; callers test IsObject first. The
// result points into the document and lives no longer than it.
const Value* find(const Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

template <class T>
T as(const Value& value, const char* name) {
    if constexpr (std::same_as<T, std::string>) {
        if (value.IsString())
            return value.GetString();
    } else if constexpr (std::integral<T>) {
        // IsInt is false for a number written with a fraction or beyond 32 bits, so 3.0 rejects
        // the entry here, while a float field takes both 3 and 3.0.
        if (value.IsInt())
            return static_cast<T>(value.GetInt());
    } else if (value.IsNumber()) {
        return value.GetFloat();
    }
    throw BadEntry(name);
}

/// An absent member leaves the field as it is.
template <class T>
void read(const Value& object, const char* name, T& field) {
    if (const Value* value = find(object, name))
        field = as<T>(*value, name);
}

// Chosen over the general read for vectors, as the more specialised template. It appends, so the
// caller decides what the list starts with. A member that is not an array counts as absent, but
// one element of the wrong type throws.
template <class T>
void read(const Value& object, const char* name, std::vector<T>& list) {
    if (const Value* array = find(object, name); array && array->IsArray()) {
        for (const Value& element : array->GetArray())
            list.push_back(as<T>(element, name));
    }
}

// An empty string passes: only absence and a wrong type throw.
void require(const Value& object, const char* name, std::string& field) {
    if (!find(object, name))
        throw BadEntry(name);
    read(object, name, field);
}

/// An absent array reads as zeros.
std::vector<float> numbers(const Value& object, const char* name, std::size_t count) {
    // Only an absent member starts with zeros; a present one must start empty, because read
    // appends. For "rect" with a count of 4, no member gives four zeros, while [1, 2] gives a size
    // of 2 and throws. So does a member that is not an array, as it leaves the list empty.
    std::vector<float> list(find(object, name) ? 0 : count);
    read(object, name, list);
    if (list.size() < count)
        throw BadEntry(name);
    return list;
}

// Null means absent, which callers accept; a member of another type, JSON null included, rejects
// the entry.
const Value* findObject(const Value& object, const char* name) {
    const Value* value = find(object, name);
    if (value && !value->IsObject())
        throw BadEntry(name);
    return value;
}

// Elements that are not objects are passed over, so an index into the result counts the records
// kept, not the elements in the file. A BadEntry from `parse` is not caught here and rejects the
// enclosing entry.
template <class Record>
std::vector<Record> objects(const Value& object, const char* name, Record (*parse)(const Value&)) {
    std::vector<Record> records;
    if (const Value* array = find(object, name); array && array->IsArray()) {
        for (const Value& element : array->GetArray()) {
            if (element.IsObject())
                records.push_back(parse(element));
        }
    }
    return records;
}

bullet_attribute parseShot(const Value& json) {
    bullet_attribute shot;
    read(json, "rotate", shot.rotate);
    read(json, "speed", shot.speed);
    read(json, "time", shot.time);
    read(json, "x", shot.x);
    read(json, "y", shot.y);
    read(json, "num", shot.num);
    read(json, "delay", shot.delay);
    read(json, "stopType", shot.stopType);
    read(json, "state", shot.state);
    return shot;
}

bullet_info_ parseInfo(const Value& json) {
    bullet_info_ info;
    read(json, "state", info.state);
    read(json, "time", info.time);
    read(json, "value", info.value);
    read(json, "origin", info.origin);
    return info;
}

bullet_ parseWeapon(const Value& json) {
    bullet_ weapon;
    read(json, "id", weapon.id);
    read(json, "get_power", weapon.get_power);
    read(json, "bullet_delay", weapon.bullet_delay);
    read(json, "bullet_during", weapon.bullet_during);
    read(json, "bullet_stop", weapon.bullet_stop);
    read(json, "type", weapon.type);
    read(json, "name_type", weapon.name_type);
    read(json, "hp", weapon.hp);
    read(json, "num", weapon.num);
    require(json, "bullet_icon", weapon.bullet_icon);
    if (const Value* info = findObject(json, "info"))
        weapon.info = parseInfo(*info);
    const auto start = numbers(json, "start_pos", 2);
    weapon.start_pos = {start[0], start[1]};
    const auto rect = numbers(json, "rect", 4);
    weapon.rect = {rect[0], rect[1], rect[2], rect[3]};
    weapon.bullets = objects(json, "bullets", parseShot);
    return weapon;
}

emitter_ parseFirstPhasePart(const Value& json) {
    emitter_ part;
    require(json, "id", part.id);
    if (const Value* position = findObject(json, "pos")) {
        read(*position, "x", part.x);
        read(*position, "y", part.y);
    }
    read(json, "hp", part.hp);
    return part;
}

// Adds to the fields of phase 1 the two that only phase 2 reads. In phase 1 "per" and "attr" are
// ignored, even if the file has them, and both stay 1.
emitter_ parseSecondPhasePart(const Value& json) {
    emitter_ part = parseFirstPhasePart(json);
    read(json, "per", part.per);
    read(json, "attr", part.attr);
    return part;
}

boss_ parseBoss(const Value& json) {
    boss_ boss;
    read(json, "id", boss.id);
    read(json, "name", boss.name);
    boss.emitters = objects(json, "emitters", parseSecondPhasePart);
    read(json, "timeline", boss.timeline);
    read(json, "emitters_id", boss.emitters_id);
    boss.emitters1 = objects(json, "emitters1", parseFirstPhasePart);
    read(json, "timeline1", boss.timeline1);
    read(json, "emitters_id1", boss.emitters_id1);
    return boss;
}

void readRecords(std::string_view file, auto& records, const auto& parse) {
    rapidjson::Document document;
    // The iterative flag makes the parser keep its own stack instead of recursing, so deep nesting
    // cannot exhaust the call stack. A file without content becomes "", which does not parse.
    // After a failed parse the document is null, so the test below catches that as well as a top
    // value that is not an object; in the latter case the logged code is 0.
    document.Parse<rapidjson::kParseIterativeFlag>(readAsset(file).value_or("").c_str());
    if (!document.IsObject())
        return logError("{}: parseBulletJson {}", file, static_cast<int>(document.GetParseError()));

    for (const auto& [name, value] : document.GetObject()) {
        // The record is parsed before emplace runs, so a throw leaves nothing half-made in the
        // map. Since emplace does not overwrite, the first of two entries with the same name
        // stays, and loading again does not replace records already present.
        try {
            if (value.IsObject())
                records.emplace(name.GetString(), parse(value));
        } catch (const BadEntry& fault) {
            logError("{}: skipped the entry \"{}\": {}", file, name.GetString(), fault.what());
        }
    }
}

} // namespace

void PlayerData::initData() {
    initEmitterData();
    initBossData();
}

void PlayerData::initEmitterData() {
    readRecords("json/bullet.json", bulletMap, parseWeapon);
}

void PlayerData::initBossData() {
    readRecords("json/boss.json", bossMap, parseBoss);
}

// The subtraction is done in float and the result cut toward zero: an offset of 30 gives -30 to
// 30, and with 0.5 both 0 and 1 give 0.
int PlayerData::getRandomAngle(float offset) {
    return static_cast<int>(static_cast<float>(randomNumber() % 61) - offset);
}

// fmt fills only the braces and leaves %d for the frame number. The bounds are passed on as first,
// last, the reverse of this signature. `fps` must not be 0; 20 gives 0.05 seconds a frame.
Action PlayerData::getFramesAnimate(std::string_view name, int last, int first, int fps) {
    return animate(findPictures(fmt::format("{}%d.png", name), first, last), 1.0f / static_cast<float>(fps),
                   AfterAnimation::RestoreFrame);
}

Ptr<ClippingNode> PlayerData::flowTittleLight(std::string_view maskFrame, std::string_view lightFrame) {
    addSheet("boss_bullet.plist");
    const auto clipper = create<ClippingNode>();
    // The one sprite has two uses: as a child it is the visible picture, and as the stencil it
    // bounds the light drawn above it.
    auto* mask = clipper->add<Sprite>({.z = 1}, maskFrame);
    clipper->setStencil(mask);
    clipper->setContentSize(mask->getContentSize());
    clipper->setAlphaThreshold(0.05f);

    const float width = mask->getContentSize().width;
    auto* light = clipper->add<Sprite>({.z = 2}, lightFrame);
    light->setAdditive(true);
    // Each leg takes 4 seconds, so a full cycle takes 8. For a mask 200 wide the light travels
    // between x = 200 and x = -200, a full width to either side of 0.
    light->run(forever(moveTo(4, {width, 0}), moveTo(4, {-width, 0})));
    return clipper;
}

} // namespace belmivo
