#pragma once
// The stage's per-frame listeners, in the order they were added. The stage holds the list by a
// shared pointer and its handles weakly, so a handle may outlive the stage.
#include <functional>
#include <memory>
#include <vector>

#include "display/ListenerHandle.h"

namespace tavro {

struct FrameListenerList {
    using FrameListener = std::function<void()>;
    struct Entry {
        ListenerId id;
        std::shared_ptr<FrameListener> fn;  // shared so a running listener survives its removal
        bool removed = false;
    };
    std::vector<Entry> entries;
    ListenerId next = 1;

    ListenerId add(FrameListener fn);
    // Only marks the entry: the list may be being walked; dropRemoved() takes the marked ones out.
    void remove(ListenerId id);
    void dropRemoved();
};

using FrameListenerHandle = ListenerHandle<FrameListenerList>;

}  // namespace tavro
