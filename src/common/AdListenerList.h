#pragma once
// The listeners of one banner slot, highest priority first and in the order they were added
// within a priority. The slot's dispatcher holds the list by a shared pointer and its handles
// weakly, so a handle may outlive the slot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/ListenerHandle.h"

namespace tavro {

class Ad;

struct AdEvent {
    std::string type;
    Ad* target = nullptr;
};

using AdListener = std::function<void(const AdEvent&)>;

struct AdListenerList {
    struct Entry {
        ListenerId id;
        std::string type;
        int priority;
        std::shared_ptr<AdListener> fn;  // shared so a running listener survives its removal
    };
    std::vector<Entry> entries;
    ListenerId next = 1;

    ListenerId add(const std::string& type, AdListener fn, int priority);
    void remove(ListenerId id);
    bool has(ListenerId id) const;
};

using AdListenerHandle = ListenerHandle<AdListenerList>;

}  // namespace tavro
