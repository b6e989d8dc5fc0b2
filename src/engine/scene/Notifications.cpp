/*
 * Files observers by name and calls them directly from within post. Ending a registration clears
 * its active flag, and the centre drops the entry when another observer of that name is added.
 */
#include "engine/scene/Notifications.h"

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

using Observers = std::vector<std::shared_ptr<Observer>>;

struct NotificationCenter : NameMap<Observers> {};

} // namespace

void post(std::string_view name, const Payload& payload) {
    const auto& center = singleton<NotificationCenter>();
    const auto found = center.find(name);
    if (found == center.end())
        return;
    // A copy, since handlers may observe or reset meanwhile. Newcomers wait for the next post.
    for (const auto& observer : Observers(found->second)) {
        if (observer->active)
            observer->handler(payload);
    }
}

void resetNotifications() {
    // The flags also silence observers that a post in progress has copied.
    for (const auto& [name, observers] : std::exchange(singleton<NotificationCenter>(), {})) {
        for (const auto& observer : observers)
            observer->active = false;
    }
}

void addObserver(std::shared_ptr<Observer> observer) {
    Observers& observers = singleton<NotificationCenter>()[observer->name];
    std::erase_if(observers, [](const auto& earlier) { return !earlier->active; });
    observers.push_back(std::move(observer));
}

} // namespace engine
