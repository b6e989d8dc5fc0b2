// A last-in, first-out stock of nodes that a battle uses again and again.
#pragma once

#include "game/game.h"

#include <unordered_map>

namespace belmivo {

/// The pool holds every object that it has made, in use or not, until it goes itself.
template <class T>
class GameObjectPool {
public:
    /// A used object comes back as it was given; the caller sets it up again.
    T* get() {
        if (stock.empty()) {
            T* object = made.emplace_back(create<T>());
            stocked[object] = false;
            return object;
        }
        T* object = stock.back();
        stock.pop_back();
        stocked[object] = false;
        return object;
    }

    /// An object that is in stock already, or that did not come from this pool, is ignored.
    void recycle(T* object) {
        const auto entry = stocked.find(object);
        if (entry != stocked.end() && !std::exchange(entry->second, true))
            stock.push_back(object);
    }

    std::size_t madeCount() const { return made.size(); }

private:
    std::vector<Ptr<T>> made;
    std::vector<T*> stock;
    std::unordered_map<const T*, bool> stocked;
};

} // namespace belmivo
