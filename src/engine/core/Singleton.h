// Objects that exist once for each launch, so that a test can launch the game many times in one process.
#pragma once

#include <functional>

namespace engine {

/// Runs when the engine shuts down, after the last scene has gone; the latest registered runs first.
void atShutdown(std::function<void()> action);

/// The one T of this launch, made on first use. A private constructor needs `friend T& engine::singleton<T>();`.
template <class T>
T& singleton() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        atShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
