/*
 * Counts owners and puts off destruction: an object that loses its last owner joins a shared list,
 * and releaseDropped later deletes it, or keeps it if something owns it again.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

namespace {

std::vector<Ref*> dropped;
std::size_t made = 0;
std::size_t destroyed = 0;

} // namespace

Ref::Ref() {
    ++made;
}

Ref::~Ref() {
    ++destroyed;
}

void Ref::release() {
    // The flag keeps an object from being listed, and so deleted, twice.
    if (--owners_ == 0 && !std::exchange(dropped_, true))
        dropped.push_back(this);
}

std::weak_ptr<void> Ref::lifeSign() {
    if (!lifeSign_)
        lifeSign_ = std::make_shared<char>();
    return lifeSign_;
}

void Ref::releaseDropped() {
    // Destructors drop further objects, so the list grows while it is walked.
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        Ref* object = dropped[i];
        if (object->owners_ > 0) {
            object->dropped_ = false;
        } else {
            // Ended before the delete, so that a Weak already reads as null while the destructor
            // runs.
            object->lifeSign_.reset();
            delete object;
        }
    }
    dropped.clear();
}

std::size_t Ref::liveCount() {
    return made - destroyed;
}

std::size_t Ref::madeCount() {
    return made;
}

} // namespace engine
