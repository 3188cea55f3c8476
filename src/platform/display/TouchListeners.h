#pragma once
// A set of touch listeners that goes with its owner: each one added is removed when the owner
// clears the set or is destroyed, from the objects that are still there.
#include <vector>

#include "display/TouchListenerList.h"

namespace tavro {

class DisplayObject;

class TouchListeners {
public:
    TouchListeners() = default;
    TouchListeners(const TouchListeners&) = delete;
    TouchListeners& operator=(const TouchListeners&) = delete;

    // Adds fn to target for touches of the type; nothing for a null target.
    void add(DisplayObject* target, TouchType type, TouchListener fn);
    // Removes every listener added so far.
    void clear();
    size_t size() const { return handles_.size(); }

private:
    std::vector<TouchListenerHandle> handles_;
};

}  // namespace tavro
