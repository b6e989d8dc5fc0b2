// The pose of a skeleton and its drawing. SkeletonTracks.cpp plays the animations.
#include "engine/skeleton/Skeleton.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

constexpr int None = SkeletonData::None;

// Shares are clamped because an ease such as backOut can overshoot, and a value outside 0 to 255
// would not fit the byte. Adding 0.5 rounds: 255 at a share of 0.5 gives 128.
Color tinted(Color color, const Tint& tint) {
    const auto channel = [](float full, float share) {
        return static_cast<std::uint8_t>(full * std::clamp(share, 0.0f, 1.0f) + 0.5f);
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), channel(color.a, tint.a)};
}

} // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : data_(data), bones_(data.bones.size()), placed_(data.bones.size()), slots_(data.slots.size()) {
    setToSetupPose();
}

void Skeleton::setToSetupPose() {
    std::ranges::transform(data_.bones, bones_.begin(), &SkeletonData::Bone::pose);
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        slots_[slot].color = data_.slots[slot].color;
        attach(slot, data_.slots[slot].attachment);
    }
}

void Skeleton::setSkin(std::string_view skin) {
    const int index = indexOfName(data_.skins, skin);
    if (index == None)
        return logMissing("skin", fmt::format("{} in {}", skin, data_.file));
    skin_ = index;
    // The attachment names stay and only their pictures are looked up again, so a name without a
    // picture in this skin can show again after another change.
    for (int slot = 0; slot < std::ssize(slots_); ++slot)
        slots_[slot].region = data_.findRegion(skin_, slot, slots_[slot].attachment);
}

const std::string& Skeleton::getSkin() const {
    return data_.skins[skin_].name;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const int index = indexOfName(data_.slots, slot);
    if (index == None)
        return false;
    const SpriteFrame* region = data_.findRegion(skin_, index, attachment);
    // Checked before either field is written, so a refused name leaves the slot as it was.
    if (!region && !attachment.empty())
        return false;
    slots_[index].attachment = attachment;
    slots_[index].region = region;
    return true;
}

void Skeleton::attach(int slot, int attachment) {
    const std::string_view name = attachment == None ? std::string_view() : data_.attachments[attachment];
    // Keys ask for the same name on every update. The lookup can be skipped because `setSkin` and
    // `setAttachment` keep the region in step with the name.
    if (slots_[slot].attachment == name)
        return;
    slots_[slot].attachment = name;
    slots_[slot].region = data_.findRegion(skin_, slot, name);
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    const int index = indexOfName(data_.slots, name);
    return index == None ? nullptr : &slots_[index];
}

Vec2 Skeleton::getBonePosition(std::string_view bone) const {
    int index = indexOfName(data_.bones, bone);
    if (index == None)
        logMissing("bone", fmt::format("{} in {}", bone, data_.file));
    Vec2 position;
    // Climbs from the bone to its root through the current pose, not through `placed_`, so the
    // result does not depend on the last draw. An unknown bone skips the loop.
    for (; index != None; index = data_.bones[index].parent)
        position = bones_[index].transform().apply(position);
    return position;
}

void Skeleton::apply(const Timeline& timeline, float time, float weight) {
    // Finds the first key later than `time`. With keys at 0, 1, 1 and 2, time 1 gives the last key
    // as `next` and the second key at 1 as `from`. The two times therefore differ, and the
    // division below is never by zero.
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Timeline::Key::time);
    // Before its first key a timeline leaves the property alone.
    if (next == timeline.keys.begin())
        return;
    const Timeline::Key& from = *std::prev(next);
    const Timeline::Key& to = next == timeline.keys.end() ? from : *next;
    // Between keys at 1 and 3, time 1.5 gives the ease 0.25. After the last key its values hold.
    const float share = &to == &from ? 0 : from.ease((time - from.time) / (to.time - from.time));
    const auto value = [&](int index) { return mix(from.values[index], to.values[index], share); };
    const auto blend = [weight](auto& property, auto goal) { property = mix(property, goal, weight); };

    const int target = timeline.target;
    switch (timeline.property) {
    case Timeline::Move:
        // Bone keys are relative to the setup pose: a move or turn is added and a scale
        // multiplied, so a setup scale of 2 and a key of 1.5 give 3. Slot colours and alpha are
        // absolute.
        return blend(bones_[target].position, data_.bones[target].pose.position + Vec2{value(0), value(1)});
    case Timeline::Turn:
        return blend(bones_[target].rotation, data_.bones[target].pose.rotation + value(0));
    case Timeline::Scale: {
        const Vec2 setUp = data_.bones[target].pose.scale;
        return blend(bones_[target].scale, Vec2{setUp.x * value(0), setUp.y * value(1)});
    }
    case Timeline::Color:
        blend(slots_[target].color.r, value(0));
        blend(slots_[target].color.g, value(1));
        return blend(slots_[target].color.b, value(2));
    case Timeline::Alpha:
        return blend(slots_[target].color.a, value(0));
    case Timeline::Attachment:
        // Names cannot be blended, so the weight is ignored and the key's attachment shows at
        // once, even early in a cross-fade.
        return attach(target, static_cast<int>(from.values[0]));
    }
}

void Skeleton::draw(Canvas& canvas, const Transform& world, float opacity) {
    // One pass is enough because a parent comes before its children in the list, so its place is
    // already that of this draw.
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        const int parent = data_.bones[bone].parent;
        placed_[bone] = (parent == None ? world : placed_[parent]) * bones_[bone].transform();
    }
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        const SkeletonData::Slot& setUp = data_.slots[index];
        if (slot.region && slot.region->texture && slot.color.a > 0)
            canvas.draw(*slot.region, placed_[setUp.bone] * setUp.placement,
                        {.color = tinted(getColor(), slot.color), .opacity = opacity, .additive = setUp.additive});
    }
}

} // namespace engine
