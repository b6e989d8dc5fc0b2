/*
 * Keeps observers in order of registration and finds them by a linear search for the pair of id
 * and node.
 */
#include "game/foundation/GameNotificationCenter.h"

namespace belmivo {

int GameNotificationCenter::observerExisted(int id, const Node* node) const {
    const auto found = std::ranges::find_if(observers, [=](const auto& o) { return o.id == id && o.node == node; });
    return found == observers.end() ? -1 : static_cast<int>(found - observers.begin());
}

int GameNotificationCenter::addObserver(int id, Node* node, std::function<void(int, int)> callback) {
    if (observerExisted(id, node) < 0)
        observers.push_back({id, node, std::move(callback)});
    // Searching again gives the index for new and known pairs alike. A known pair keeps its first
    // callback, and the new one is dropped.
    return observerExisted(id, node);
}

void GameNotificationCenter::postNotification(int id, int value) {
    for (GameNotificationObserver& observer : observers) {
        if (observer.id == id)
            observer.performSelector(value);
    }
}

} // namespace belmivo
