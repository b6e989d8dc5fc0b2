// Named, synchronous notifications. Nodes observe them with Node::observe.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using Payload = std::variant<std::monostate, int, std::vector<int>, Ref*>;

/// Calls the name's observers in order of registration. They may post, observe and reset in turn.
void post(std::string_view name, const Payload& payload = {});

/// Replaces the centre with a fresh one: nobody who observed before is called again.
void resetNotifications();

/// One registration, shared by its node and the centre. Either may end it.
struct Observer {
    std::string name;
    std::function<void(const Payload&)> handler;
    bool active = true;
};

void addObserver(std::shared_ptr<Observer> observer);

/// Converts to the kind of payload that a handler takes.
struct AnyPayload {
    const Payload& payload;

    operator int() const { return std::get<int>(payload); }
    operator const std::vector<int>&() const { return std::get<std::vector<int>>(payload); }
    template <class T>
    operator T*() const {
        return dynamic_cast<T*>(std::get<Ref*>(payload));
    }
};

} // namespace engine
