// Brings the finger's events to the listeners of the running scene.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class TouchDispatcher {
public:
    void dispatch(TouchPhase phase, Vec2 location);

private:
    struct Hearer {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;
        float globalZ = 0;

        /// Null once the listener is gone or its node has left the scene.
        std::shared_ptr<TouchListener> lock() const { return node && node->isRunning() ? listener.lock() : nullptr; }
    };

    static void collect(Node& node, float globalZ, std::vector<Hearer>& inDrawOrder);
    void begin(Vec2 location);
    void tell(std::function<void(const Touch&)> TouchListener::*handler);

    Touch touch_;
    std::vector<Hearer> takers_;
};

} // namespace engine
