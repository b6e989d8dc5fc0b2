/*
 * Turns one finger's raw phases into listener calls. A new touch walks the running scene in
 * drawing order, asks listeners from the top down and keeps those that take it; later phases go to
 * these takers alone, until an end or cancellation empties the list.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Director.h"

#include <ranges>

namespace engine {

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began)
        return begin(location);

    touch_.previous = std::exchange(touch_.location, location);
    if (phase == TouchPhase::Moved)
        return tell(&TouchListener::moved);
    tell(phase == TouchPhase::Ended ? &TouchListener::ended : &TouchListener::cancelled);
    takers_.clear();
}

void TouchDispatcher::begin(Vec2 location) {
    dispatch(TouchPhase::Cancelled, touch_.location); // In case the end of the last touch was lost.
    touch_ = {location, location, location};

    std::vector<Hearer> hearers;
    if (Scene* scene = runningScene())
        collect(*scene, 0, hearers);
    // The sort is stable, so equal values keep the drawing order that `collect` produced.
    std::ranges::stable_sort(hearers, {}, &Hearer::globalZ);

    for (const Hearer& hearer : std::views::reverse(hearers)) {
        // Locked only now, as a `began` called earlier in this loop may have removed the node.
        const auto listener = hearer.lock();
        if (!listener || (listener->began && !listener->began(touch_)))
            continue;
        takers_.push_back(hearer);
        if (listener->swallows)
            break;
    }
}

void TouchDispatcher::tell(std::function<void(const Touch&)> TouchListener::*handler) {
    for (const Hearer& taker : takers_) {
        if (const auto listener = taker.lock(); listener && (*listener).*handler)
            ((*listener).*handler)(touch_);
    }
}

void TouchDispatcher::collect(Node& node, float globalZ, std::vector<Hearer>& inDrawOrder) {
    // Zero means the value inherited from the nearest ancestor that sets one.
    if (node.getGlobalZ() != 0)
        globalZ = node.getGlobalZ();
    // Children below zero come before the node's own listeners, the others after.
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->getZOrder() < 0; ++child)
        collect(**child, globalZ, inDrawOrder);
    for (const auto& listener : node.listeners_)
        inDrawOrder.push_back({&node, listener, globalZ});
    for (; child != node.children_.end(); ++child)
        collect(**child, globalZ, inDrawOrder);
}

} // namespace engine
