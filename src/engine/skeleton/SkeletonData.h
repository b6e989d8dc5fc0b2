// What a skeleton file and its atlas hold. It is read once for each launch and shared by all its nodes.
#pragma once

#include "engine/core/Text.h"
#include "engine/graphics/Pictures.h"

#include <array>

namespace engine {

/// A colour whose channels run from 0 to 1.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Tint&) const = default;
};

/// A place in a parent's space.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::from(position, rotation, scale); }
};

/// Keys for one property of one bone or slot.
struct Timeline {
    enum Property { Move, Turn, Scale, Color, Alpha, Attachment };

    struct Key {
        float time = 0;
        std::array<float, 3> values{};  ///< as many as the property has; for an attachment, its index
        float (*ease)(float) = nullptr; ///< towards the next key
    };

    Property property = Move;
    int target = 0; ///< the index of the bone or slot
    std::vector<Key> keys;
};

struct Animation {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float period = 0; ///< seconds for one pass through the keys
    int passes = 1;
    std::vector<Timeline> timelines;
    std::vector<Event> events; ///< in order of time

    float duration() const { return period * static_cast<float>(passes); }
};

/// Pictures by name. The box of each is measured from its origin.
using Atlas = NameMap<SpriteFrame>;

struct SkeletonData {
    static constexpr int None = -1;

    struct Bone {
        std::string name;
        int parent = None; ///< always an earlier bone
        Pose pose;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = None;
        Transform placement;
        Tint color;
        bool additive = false;
    };
    struct Skin {
        std::string name;
        std::vector<NameMap<const SpriteFrame*>> slots; ///< for each slot, the pictures by attachment name
    };

    std::string file;
    const Atlas* atlas = nullptr;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;              ///< the first is "default"
    std::vector<std::string> attachments; ///< the names that slots and keys refer to by index
    std::vector<Animation> animations;

    /// What the attachment shows in a slot under a skin; null when it shows nothing.
    const SpriteFrame* findRegion(int skin, int slot, std::string_view attachment) const;
};

/// The index of the item with this name, or None.
template <class Named>
int indexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? SkeletonData::None : static_cast<int>(found - items.begin());
}

/// Lasts for the launch. Throws DataError when either file is missing or malformed.
const SkeletonData& loadSkeleton(std::string_view file, std::string_view atlasFile);

} // namespace engine
