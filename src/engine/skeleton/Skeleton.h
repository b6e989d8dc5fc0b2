// A node that shows a skeleton and plays its animations.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// One playing of an animation. Its listeners may do anything, such as play, clear the tracks or remove the node.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loops) : animation_(animation), loops_(loops) {}

    /// Called at the end of the animation, and of each loop. An entry that was replaced or cleared never completes.
    TrackEntry& onComplete(std::function<void()> listener);
    /// Called with the name of each event.
    TrackEntry& onEvent(std::function<void(const std::string&)> listener);

private:
    friend class Skeleton;

    float keyTime() const;

    const Animation& animation_;
    bool loops_;
    bool finished_ = false;
    double time_ = 0;
    int passesDone_ = 0;
    std::size_t eventsDone_ = 0; ///< in the current pass
    float mixSeconds_ = 0;
    std::shared_ptr<TrackEntry> fadingOut_;
    std::function<void()> completed_;
    std::function<void(const std::string&)> event_;
};

/// The node's position is the skeleton's origin. Its colour and opacity apply to every slot.
///
/// Tracks are applied in rising order. An animation leaves alone what it does not key, and once finished it leaves its
/// last pose behind for anything else to change. An animation, skin or bone that the skeleton lacks is logged.
class Skeleton : public Node {
public:
    /// Lives as long as the node.
    struct Slot {
        Tint color;
        std::string attachment; ///< empty for none; changed through setAttachment
        const SpriteFrame* region = nullptr;
    };

    explicit Skeleton(const SkeletonData& data);
    Skeleton(std::string_view file, std::string_view atlasFile) : Skeleton(loadSkeleton(file, atlasFile)) {}

    const SkeletonData& getData() const { return data_; }

    /// Replaces what the track plays and has queued: `play("change").onComplete([this] { attack(); })`.
    TrackEntry& play(std::string_view animation, int track = 0) { return start(animation, track, false); }
    TrackEntry& loop(std::string_view animation, int track = 0) { return start(animation, track, true); }
    /// Starts when the entry before it next completes, or at once on an idle track.
    TrackEntry& queue(std::string_view animation, int track = 0) { return append(animation, track, false); }
    TrackEntry& queueLoop(std::string_view animation, int track = 0) { return append(animation, track, true); }
    /// The pose stays as it is.
    void clearTracks();
    /// The name of what the track plays; empty when it is idle.
    std::string_view getAnimation(int track = 0) const;

    /// Cross-fades when `to` follows `from` on one track.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Bones, slot colours and attachments.
    void setToSetupPose();
    void setSkin(std::string_view skin);
    const std::string& getSkin() const;
    /// An empty name empties the slot. A slot or attachment that the skeleton lacks is ignored, and gives false.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    /// Null when there is none.
    Slot* findSlot(std::string_view name);

    /// In the node's own space; `toWorld` takes it to the screen.
    Vec2 getBonePosition(std::string_view bone) const;

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void onExit() override { removed_ = true; }
    void draw(Canvas& canvas, const Transform& world, float opacity) override;

private:
    using Entry = std::shared_ptr<TrackEntry>;
    using Track = std::vector<Entry>; ///< the current entry, then the queued ones

    struct Mix {
        std::string from;
        std::string to;
        float seconds;
    };

    Track& trackAt(int index);
    Entry makeEntry(std::string_view animation, bool loops) const;
    TrackEntry& start(std::string_view animation, int track, bool loops);
    TrackEntry& append(std::string_view animation, int track, bool loops);
    void handOver(const Entry& previous, TrackEntry& next);
    void advance(std::size_t track, double seconds);
    bool isCurrent(std::size_t track, const Entry& entry) const;
    bool runToCompletion(std::size_t track, const Entry& entry);
    void startQueued(Track& track);

    void apply(TrackEntry& entry);
    void apply(const Timeline& timeline, float time, float weight);
    void attach(int slot, int attachment);

    const SkeletonData& data_;
    std::vector<Pose> bones_;
    std::vector<Transform> placed_; ///< of each bone on the screen; scratch space for drawing
    std::vector<Slot> slots_;
    std::vector<Track> tracks_;
    std::vector<Mix> mixes_;
    int skin_ = 0;
    float timeScale_ = 1;
    bool removed_ = false; ///< by a listener, during this update
};

} // namespace engine
