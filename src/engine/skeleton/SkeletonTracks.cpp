// How a skeleton plays animations: tracks, their queues, cross-fades and listeners.
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

/// Lets a time that is a whole number of ticks be reached on that tick, despite rounding.
constexpr double Slack = 1e-4;

} // namespace

// Neither `start` nor `append` calls listeners, so one attached to the entry they return still
// hears an event at time 0, on the next update.
TrackEntry& TrackEntry::onComplete(std::function<void()> listener) {
    completed_ = std::move(listener);
    return *this;
}

TrackEntry& TrackEntry::onEvent(std::function<void(const std::string&)> listener) {
    event_ = std::move(listener);
    return *this;
}

float TrackEntry::keyTime() const {
    const double period = animation_.period;
    // At its end an animation stays on its last keys, where the remainder would jump back to the
    // first. With a period of 2 and 3 passes, time 5 gives 1 and time 6 gives 2; a loop gives 0 at
    // 6. A period of 0 must not reach `fmod`.
    if (period == 0 || (!loops_ && time_ + Slack >= period * animation_.passes))
        return animation_.period;
    return static_cast<float>(std::fmod(time_, period));
}

Skeleton::Track& Skeleton::trackAt(int index) {
    // A negative index means track 0. Growing the list may move the tracks, so a reference to one
    // must not be kept across a listener's call.
    const auto position = static_cast<std::size_t>(std::max(index, 0));
    if (position >= tracks_.size())
        tracks_.resize(position + 1);
    return tracks_[position];
}

Skeleton::Entry Skeleton::makeEntry(std::string_view animation, bool loops) const {
    if (const int index = indexOfName(data_.animations, animation); index != SkeletonData::None)
        return std::make_shared<TrackEntry>(data_.animations[index], loops);
    // An empty one stands in, so that whatever waits for it goes on.
    static const Animation nothing;
    logMissing("animation", fmt::format("{} in {}", animation, data_.file));
    return std::make_shared<TrackEntry>(nothing, false);
}

TrackEntry& Skeleton::start(std::string_view animation, int track, bool loops) {
    Track& entries = trackAt(track);
    const Entry entry = makeEntry(animation, loops);
    // Comes before `assign`, which overwrites the entry that `handOver` has to read and may keep
    // for the fade.
    if (!entries.empty())
        handOver(entries.front(), *entry);
    entries.assign(1, entry);
    apply(*entry);
    return *entry;
}

TrackEntry& Skeleton::append(std::string_view animation, int track, bool loops) {
    Track& entries = trackAt(track);
    // A finished entry stays on its track until replaced, so a new one can still cross-fade from
    // it.
    if (entries.empty() || entries.back()->finished_)
        return start(animation, track, loops);
    return *entries.emplace_back(makeEntry(animation, loops));
}

void Skeleton::handOver(const Entry& previous, TrackEntry& next) {
    // Only one entry fades out at a time. Without this, each change would keep the whole chain of
    // earlier entries alive.
    previous->fadingOut_ = nullptr;
    for (const Mix& mix : mixes_)
        if (mix.from == previous->animation_.name && mix.to == next.animation_.name) {
            next.mixSeconds_ = mix.seconds;
            next.fadingOut_ = previous;
        }
}

void Skeleton::clearTracks() {
    // Empties the tracks but keeps their number, so the index that `advance` holds stays valid
    // when a listener calls this.
    for (Track& track : tracks_)
        track.clear();
}

std::string_view Skeleton::getAnimation(int track) const {
    if (track < 0 || track >= std::ssize(tracks_) || tracks_[track].empty() || tracks_[track].front()->finished_)
        return {};
    return tracks_[track].front()->animation_.name;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    std::erase_if(mixes_, [&](const Mix& mix) { return mix.from == from && mix.to == to; });
    mixes_.push_back({std::string(from), std::string(to), seconds});
}

void Skeleton::update(float seconds) {
    removed_ = false;
    // A negative time scale stands still rather than playing backwards.
    const double step = std::max(seconds * timeScale_, 0.0f);
    // The count is taken beforehand, so a track that a listener adds waits for the next update.
    for (std::size_t track = 0, count = tracks_.size(); track < count && !removed_; ++track)
        if (!tracks_[track].empty() && !tracks_[track].front()->finished_)
            advance(track, step);
}

// A listener may change the tracks and replace itself, so the entry is held here and each listener is called as a copy.
void Skeleton::advance(std::size_t track, double seconds) {
    const Entry entry = tracks_[track].front();
    entry->time_ += seconds;
    // The outgoing animation keeps moving during the fade, but its events and completion are no
    // longer reported.
    if (entry->fadingOut_)
        entry->fadingOut_->time_ += seconds;
    apply(*entry);
    if (!runToCompletion(track, entry))
        return;

    // Set before the listener is called, so that a `queue` inside it finds the track idle and
    // starts at once.
    entry->finished_ = !entry->loops_;
    if (const auto listener = entry->completed_)
        listener();
    // Checked again, as the listener may have started something else or cleared the track.
    if (isCurrent(track, entry) && tracks_[track].size() > 1)
        startQueued(tracks_[track]);
}

bool Skeleton::isCurrent(std::size_t track, const Entry& entry) const {
    return !tracks_[track].empty() && tracks_[track].front() == entry;
}

/// Reports the events that are due. True when the entry has reached an end and is still the track's.
bool Skeleton::runToCompletion(std::size_t track, const Entry& entry) {
    const Animation& animation = entry->animation_;
    const double period = animation.period;
    do {
        // The time within the current pass: with a period of 2 and one pass done, time 3.5 gives
        // 1.5. A step longer than a pass goes round again and reports the events of each.
        const double reached = entry->time_ + Slack - period * entry->passesDone_;
        while (entry->eventsDone_ < animation.events.size() &&
               animation.events[entry->eventsDone_].time <= std::min(reached, period)) {
            const std::string& name = animation.events[entry->eventsDone_++].name;
            if (const auto listener = entry->event_)
                listener(name);
            if (removed_ || !isCurrent(track, entry))
                return false;
        }
        if (reached < period)
            return false;
        entry->eventsDone_ = 0;
    } while (++entry->passesDone_ % animation.passes != 0);
    // With 3 passes this comes after the third, the sixth and so on. It ends the loop, so an entry
    // completes at most once in an update.
    return true;
}

void Skeleton::startQueued(Track& track) {
    // A copy, since erasing drops the track's own hold on the entry.
    const Entry previous = track.front();
    track.erase(track.begin());
    TrackEntry& next = *track.front();
    // Carries the excess over, so that queued animations keep time: ending at 2.1 with a period of
    // 2 starts the next at 0.1. Slack can end an entry slightly early, hence the lower limit of 0.
    next.time_ = std::max(previous->time_ - double{previous->animation_.period} * previous->passesDone_, 0.0);
    handOver(previous, next);
    apply(next);
}

void Skeleton::apply(TrackEntry& entry) {
    const auto applyKeys = [this](const TrackEntry& played, float weight) {
        const float time = played.keyTime();
        for (const Timeline& timeline : played.animation_.timelines)
            apply(timeline, time, weight);
    };
    // A cross-fade is over by the end of the animation, which has to leave its own last pose behind.
    const float fade = entry.loops_ ? entry.mixSeconds_ : std::min(entry.mixSeconds_, entry.animation_.duration());
    // Also true for a fade of 0, so the division below is not reached without a length.
    if (entry.time_ + Slack >= fade)
        entry.fadingOut_ = nullptr;
    // The outgoing pose is laid down in full and the new one blended over it: 0.05 seconds into a
    // fade of 0.2, the new one has a weight of 0.25.
    if (entry.fadingOut_)
        applyKeys(*entry.fadingOut_, 1);
    applyKeys(entry, entry.fadingOut_ ? static_cast<float>(entry.time_) / fade : 1);
}

} // namespace engine
