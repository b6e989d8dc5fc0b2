// Keeps what has been made from an asset for the rest of the launch.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"

#include <memory>

namespace engine {

/// The one T of this name, made by `load()` on first use. It never moves.
template <class T, class Load>
T& cachedAsset(std::string_view name, Load load) {
    auto& cache = singleton<NameMap<std::unique_ptr<T>>>();
    if (const auto found = cache.find(name); found != cache.end())
        return *found->second;
    std::unique_ptr<T> loaded(new T(load()));
    return *cache.emplace(name, std::move(loaded)).first->second;
}

/// The same for a T that is constructed from the name.
template <class T>
T& cachedAsset(std::string_view name) {
    return cachedAsset<T>(name, [name] { return T(name); });
}

} // namespace engine
