/*
 * Reads a skeleton's JSON and its atlas into the shared data that the nodes play from. Names
 * become indices or pointers while reading, and an unknown one fails there, so playing needs no
 * checks. The reading order matters: bones, slots, skins, the slots' attachments, then animations,
 * each step looking names up in what came before. At run time `findRegion` is what turns an
 * attachment name into a picture.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Easing.h"
#include "engine/core/Log.h"
#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace engine {
namespace {

constexpr int None = SkeletonData::None;
// The upper limit for key times, event times and durations.
constexpr float MaxSeconds = 1e5f;
constexpr float MaxPasses = 1e4f;

Atlas readAtlas(std::string_view name) {
    const JsonFile file(name);
    file.root().allowOnly({"pages"});
    Atlas atlas;
    for (const Json& page : file.root()["pages"].items()) {
        page.allowOnly({"file", "regions"});
        const Texture* texture = loadTexture(besideAsset(name, page["file"].text()));
        for (const auto& [regionName, region] : page["regions"].members()) {
            region.allowOnly({"rect", "origin"});
            const Rect pixels = region["rect"].rect();
            const Vec2 origin = region["origin"].point();
            // Without its texture a page still enters its regions, as blank frames, so that skins
            // naming them can be read. `Skeleton::draw` passes over frames without a texture.
            SpriteFrame picture = texture ? SpriteFrame::cut(*texture, pixels) : SpriteFrame{};
            // Moves the box so that the origin falls on 0, 0. The file measures the origin down
            // from the top, while the box has y upwards. With a height of 100 and an origin of 20,
            // 30, a box starting at 0, 0 moves by -20, -70 and then spans -70 to 30 in y.
            picture.box = picture.box.movedBy({-origin.x, origin.y - pixels.height});
            atlas.emplace(regionName, picture);
        }
    }
    return atlas;
}

using Ease = float (*)(float);

// In the same order as the names in `readEase`, which uses the position of the name as the index.
// The first is also the default for keys without an ease. The second holds a key's values until
// the next key takes over.
constexpr Ease Eases[] = {
    [](float t) { return t; },
    [](float) { return 0.0f; },
    [](float t) { return t * t; },
    [](float t) { return t * (2 - t); },
    [](float t) { return t * t * (3 - 2 * t); },
    backIn<float>,
    backOut<float>,
};

Ease readEase(const Json& name) {
    return Eases[name.choice({"linear", "step", "in", "out", "inOut", "backIn", "backOut"})];
}

Tint tintOf(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Pose readPose(const Json& json) {
    return {{json.numberOr("x", 0), json.numberOr("y", 0)},
            json.numberOr("rotation", 0),
            {json.numberOr("scaleX", 1), json.numberOr("scaleY", 1)}};
}

template <class Named>
int requireIndex(const std::vector<Named>& items, std::string_view kind, std::string_view name, const Json& place) {
    // Callers use the result as an index without a check, which relies on `fail` not returning.
    const int index = indexOfName(items, name);
    if (index == None)
        place.fail(fmt::format("unknown {} \"{}\"", kind, name));
    return index;
}

template <class Named>
std::string readNewName(const std::vector<Named>& items, const Json& json) {
    const std::string_view name = json["name"].text();
    // Lookups by name stop at the first match, so a second item of that name could never be
    // reached.
    if (indexOfName(items, name) != None)
        json.fail(fmt::format("the name \"{}\" is taken", name));
    return std::string(name);
}

class SkeletonReader {
public:
    SkeletonReader(std::string_view name, std::string_view atlasName) : file_(name) {
        data_.file = name;
        data_.atlas = &cachedAsset<Atlas>(atlasName, [atlasName] { return readAtlas(atlasName); });
    }

    SkeletonData read() {
        const Json root = file_.root();
        root.allowOnly({"note", "bones", "slots", "skins", "animations"});
        for (const Json& bone : root["bones"].items())
            readBone(bone);
        // Kept for the second pass below, which reads the attachments once the skins are known.
        const std::vector<Json> slots = root.itemsOf("slots");
        for (const Json& slot : slots)
            readSlot(slot);

        // Made first so that it has index 0, where a new skeleton starts and where `findRegion`
        // falls back to. It has to follow the slots, since a skin is sized by their number.
        skinNamed("default");
        for (const auto& [names, skin] : root.membersOf("skins"))
            for (const std::string& name : split(names, ','))
                readSkin(skinNamed(name), skin);
        // `readAttachment` looks through the skins, so this cannot be done while reading the
        // slots.
        for (int slot = 0; slot < std::ssize(slots); ++slot)
            if (const auto attachment = slots[slot].find("attachment"))
                data_.slots[slot].attachment = readAttachment(slot, *attachment);

        for (const auto& [name, animation] : root.membersOf("animations"))
            data_.animations.push_back(readAnimation(name, animation));
        // Moves the data out, so a reader is good for one call.
        return std::move(data_);
    }

private:
    void readBone(const Json& json) {
        json.allowOnly({"note", "name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        const auto parent = json.find("parent");
        // The parent is looked up before this bone is added, so it can only be an earlier one.
        // That rules out cycles and lets `Skeleton::draw` place all bones in one pass.
        data_.bones.push_back({.name = readNewName(data_.bones, json),
                               .parent = parent ? requireIndex(data_.bones, "bone", parent->text(), *parent) : None,
                               .pose = readPose(json)});
    }

    void readSlot(const Json& json) {
        json.allowOnly({"note", "name", "bone", "attachment", "color", "alpha", "additive", "x", "y", "rotation",
                        "scaleX", "scaleY"});
        const auto color = json.find("color");
        Tint tint = tintOf(color ? color->color() : White);
        // Multiplies the colour's own alpha: a colour at 0.5 with an alpha of 0.5 gives 0.25.
        tint.a *= json.numberOr("alpha", 1);
        data_.slots.push_back({.name = readNewName(data_.slots, json),
                               .bone = requireIndex(data_.bones, "bone", json["bone"].text(), json),
                               .placement = readPose(json).transform(),
                               .color = tint,
                               .additive = json.booleanOr("additive", false)});
    }

    SkeletonData::Skin& skinNamed(const std::string& name) {
        // A name that comes up again adds to the skin it already has. The reference returned holds
        // only until another skin is added.
        if (const int index = indexOfName(data_.skins, name); index != None)
            return data_.skins[index];
        SkeletonData::Skin& skin = data_.skins.emplace_back();
        skin.name = name;
        skin.slots.resize(data_.slots.size());
        return skin;
    }

    void readSkin(SkeletonData::Skin& skin, const Json& json) {
        for (const auto& [slots, attachments] : json.members())
            for (const std::string& slot : split(slots, ',')) {
                // A slot may be listed more than once in a skin; for the same attachment name the
                // later picture replaces the earlier.
                auto& pictures = skin.slots[requireIndex(data_.slots, "slot", slot, json)];
                for (const auto& [attachment, region] : attachments.members())
                    pictures[std::string(attachment)] = readRegion(region, skin.name);
            }
    }

    const SpriteFrame* readRegion(const Json& json, const std::string& skin) const {
        std::string name(json.text());
        // Lets skins that are listed together share one entry: "%s/hand" becomes "red/hand" for
        // the skin "red". Only the first mark is replaced.
        if (const std::size_t mark = name.find("%s"); mark != std::string::npos)
            name.replace(mark, 2, skin);
        const auto found = data_.atlas->find(name);
        if (found == data_.atlas->end())
            json.fail(fmt::format("the atlas has no region \"{}\"", name));
        // Points into the cached atlas, which therefore has to outlive the skeleton data.
        return &found->second;
    }

    int readAttachment(int slot, const Json& json) {
        if (json.isNull())
            return None;
        const std::string_view name = json.text();
        const auto defines = [&](const SkeletonData::Skin& skin) { return skin.slots[slot].contains(name); };
        // One skin that defines the name is enough, so under another skin `findRegion` may still
        // give null.
        if (!data_.atlas->contains(name) && std::ranges::none_of(data_.skins, defines))
            json.fail(fmt::format("\"{}\" is in no skin and not in the atlas", name));
        // Repeated names are not merged: each mention gets an index of its own.
        data_.attachments.emplace_back(name);
        return static_cast<int>(data_.attachments.size()) - 1;
    }

    Animation readAnimation(std::string_view name, const Json& json) {
        json.allowOnly({"note", "duration", "repeat", "bones", "slots", "events"});
        Animation animation;
        animation.name = name;
        for (const auto& [bones, keys] : json.membersOf("bones"))
            for (const std::string& bone : split(bones, ','))
                readBoneKeys(animation, requireIndex(data_.bones, "bone", bone, keys), keys);
        for (const auto& [slots, keys] : json.membersOf("slots"))
            for (const std::string& slot : split(slots, ','))
                readSlotKeys(animation, requireIndex(data_.slots, "slot", slot, keys), keys);
        for (const Json& event : json.itemsOf("events")) {
            const auto parts = event.items(2);
            animation.events.push_back({parts[0].number(0, MaxSeconds), std::string(parts[1].text())});
        }
        // `Skeleton::runToCompletion` goes through the events once, in order, and would hold back
        // an early event listed after a late one. Events at the same time keep the file's order.
        std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);

        // Lasts until the latest key or event: a last key at 1.2 and an event at 1.5 give 1.5. An
        // explicit duration replaces this, even with a shorter one, and events beyond it are then
        // not reported.
        animation.period = animation.events.empty() ? 0 : animation.events.back().time;
        // `back` is valid because `readTimeline` adds no timeline without keys.
        for (const Timeline& timeline : animation.timelines)
            animation.period = std::max(animation.period, timeline.keys.back().time);
        if (const auto duration = json.find("duration"))
            animation.period = duration->number(0, MaxSeconds);
        // Fractions are dropped, so 2.7 gives 2. The minimum of 1 matters because the passes are
        // used as a divisor in `runToCompletion`.
        if (const auto repeat = json.find("repeat"))
            animation.passes = static_cast<int>(repeat->number(1, MaxPasses));
        return animation;
    }

    void readBoneKeys(Animation& animation, int bone, const Json& json) {
        json.allowOnly({"move", "turn", "scale"});
        readTimeline(animation, Timeline::Move, bone, json.itemsOf("move"));
        readTimeline(animation, Timeline::Turn, bone, json.itemsOf("turn"));
        readTimeline(animation, Timeline::Scale, bone, json.itemsOf("scale"));
    }

    void readSlotKeys(Animation& animation, int slot, const Json& json) {
        json.allowOnly({"color", "alpha", "attachment"});
        const std::vector<Json> colors = json.itemsOf("color");
        // Has to come before the look at the alphas below, since it checks that each key has a
        // second part.
        readTimeline(animation, Timeline::Color, slot, colors);
        // Colours that are all opaque leave the slot's alpha alone.
        if (std::ranges::any_of(colors, [](const Json& key) { return key.items()[1].color().a < 255; }))
            readTimeline(animation, Timeline::Alpha, slot, colors);
        // Added after the alpha taken from the colours, so where both have keys this one is
        // applied last.
        readTimeline(animation, Timeline::Alpha, slot, json.itemsOf("alpha"));
        readTimeline(animation, Timeline::Attachment, slot, json.itemsOf("attachment"));
    }

    void readTimeline(Animation& animation, Timeline::Property property, int target, const std::vector<Json>& keys) {
        Timeline timeline{property, target, {}};
        // Counts the time as well as the values: a move is time, x and y.
        const std::size_t length = property == Timeline::Move || property == Timeline::Scale ? 3 : 2;
        for (const Json& key : keys) {
            const std::vector<Json> parts = key.items();
            if (parts.size() != length && parts.size() != length + 1)
                key.fail(fmt::format("expected a list of {} and an optional ease", length));
            const float time = parts[0].number(0, MaxSeconds);
            // Equal times are allowed and make a jump, as `Skeleton::apply` then starts from the
            // last of them.
            if (!timeline.keys.empty() && time < timeline.keys.back().time)
                key.fail("the keys are out of order");
            const Ease ease = parts.size() > length ? readEase(parts.back()) : Eases[0];
            timeline.keys.push_back({time, readValues(timeline, parts), ease});
        }
        if (!keys.empty())
            animation.timelines.push_back(std::move(timeline));
    }

    std::array<float, 3> readValues(const Timeline& timeline, const std::vector<Json>& key) {
        switch (timeline.property) {
        case Timeline::Move:
        case Timeline::Scale:
            return {key[1].number(), key[2].number()};
        case Timeline::Turn:
            return {key[1].number()};
        case Timeline::Alpha:
            // A text is a colour of which only the alpha counts, as when the colour keys are read
            // a second time; a number is the alpha itself.
            return {key[1].isText() ? tintOf(key[1].color()).a : key[1].number()};
        case Timeline::Attachment:
            // The index travels as a float like the other values, with -1 for none, and
            // `Skeleton::apply` turns it back.
            return {static_cast<float>(readAttachment(timeline.target, key[1]))};
        case Timeline::Color:
            break;
        }
        const Tint tint = tintOf(key[1].color());
        return {tint.r, tint.g, tint.b};
    }

    JsonFile file_;
    SkeletonData data_;
};

} // namespace

const SpriteFrame* SkeletonData::findRegion(int skin, int slot, std::string_view attachment) const {
    // Tries the skin, then the default skin, then the atlas under the attachment's own name, so a
    // skin needs to list only what differs.
    for (const int index : {skin, 0}) {
        const auto& pictures = skins[index].slots[slot];
        if (const auto found = pictures.find(attachment); found != pictures.end())
            return found->second;
    }
    const auto found = atlas->find(attachment);
    return found == atlas->end() ? nullptr : &found->second;
}

const SkeletonData& loadSkeleton(std::string_view file, std::string_view atlasFile) {
    return cachedAsset<SkeletonData>(file, [&] { return SkeletonReader(file, atlasFile).read(); });
}

} // namespace engine
