#pragma once
// Touch listeners that go with their owner: each one added is removed when the owner clears the
// set or is destroyed, from the objects that are still alive. An object the display tree has
// already let go of is passed over.
#include <memory>
#include <vector>

#include "display/TouchEvent.h"

namespace tavro {

class DisplayObject;

class TouchListeners {
public:
    TouchListeners() = default;
    ~TouchListeners();
    TouchListeners(const TouchListeners&) = delete;
    TouchListeners& operator=(const TouchListeners&) = delete;

    // Adds fn to target for touches of the type; nothing for a null target.
    void add(DisplayObject* target, TouchType type, TouchListener fn);
    // Removes every listener added so far.
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        DisplayObject* target;
        std::weak_ptr<DisplayObject> alive;  // empty for an object not held by a shared pointer
        bool shared;
        ListenerId id;
    };
    std::vector<Entry> entries_;
};

}  // namespace tavro
