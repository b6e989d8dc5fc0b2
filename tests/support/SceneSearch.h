// Finding nodes by type anywhere in a tree, by default in the running scene.
#pragma once

#include "engine/scene/Director.h"

#include <typeinfo>

namespace support {

/// Every T at or under the root, parents before their children.
template <class T = engine::Node>
std::vector<T*> findAll(engine::Node* root = engine::runningScene()) {
    std::vector<T*> found;
    const auto search = [&found](const auto& recurse, engine::Node* node) -> void {
        if (T* match = dynamic_cast<T*>(node))
            found.push_back(match);
        for (const auto& child : node->getChildren())
            recurse(recurse, child);
    };
    if (root)
        search(search, root);
    return found;
}

/// The first T that passes the test, or null.
template <class T = engine::Node>
T* findWhere(std::predicate<T&> auto test, engine::Node* root = engine::runningScene()) {
    for (T* node : findAll<T>(root))
        if (test(*node))
            return node;
    return nullptr;
}

/// The first T, or null.
template <class T>
T* findNode(engine::Node* root = engine::runningScene()) {
    return findWhere<T>([](T&) { return true; }, root);
}

/// The first T with the tag, at any depth, or null.
template <class T = engine::Node>
T* findTagged(int tag, engine::Node* root = engine::runningScene()) {
    return findWhere<T>([tag](T& node) { return node.getTag() == tag; }, root);
}

/// The first T, which must be there.
template <class T>
T& the(engine::Node* root = engine::runningScene()) {
    T* found = findNode<T>(root);
    if (!found)
        throw std::logic_error(fmt::format("the scene has no {}", typeid(T).name()));
    return *found;
}

/// The middle of a node's box, on the screen.
inline engine::Vec2 centerOf(const engine::Node& node) {
    return node.getWorldBox().center();
}

} // namespace support
