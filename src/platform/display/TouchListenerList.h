#pragma once
// The touch listeners of one display object, in the order they were added. The object holds the
// list by a shared pointer and its handles weakly, so a handle may outlive the object.
#include <memory>
#include <vector>

#include "display/ListenerHandle.h"
#include "display/TouchEvent.h"

namespace tavro {

struct TouchListenerList {
    struct Entry {
        ListenerId id;
        TouchType type;
        std::shared_ptr<TouchListener> fn;  // shared so a running listener survives its removal
    };
    std::vector<Entry> entries;
    ListenerId next = 1;

    ListenerId add(TouchType type, TouchListener fn);
    void remove(ListenerId id);
    bool has(ListenerId id) const;
};

using TouchListenerHandle = ListenerHandle<TouchListenerList>;

}  // namespace tavro
