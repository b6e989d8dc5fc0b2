// A register of observers by message number. It delivers nothing: the game talks through named notifications.
#pragma once

#include "game/game.h"

namespace belmivo {

struct GameNotificationObserver {
    int id = 0;
    Weak<Node> node;
    std::function<void(int, int)> callback;

    void performSelector(int /*value*/) {}
};

class GameNotificationCenter {
public:
    static GameNotificationCenter& getInstance() { return singleton<GameNotificationCenter>(); }
    void init() { observers.clear(); }

    /// The observer's index, or -1.
    int observerExisted(int id, const Node* node) const;
    /// Returns the observer's index. A pair of id and node is registered once.
    int addObserver(int id, Node* node, std::function<void(int, int)> callback);
    void postNotification(int id, int value);
    void postNotification(int /*id*/) {}

private:
    std::vector<GameNotificationObserver> observers;
};

} // namespace belmivo
