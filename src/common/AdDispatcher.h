#pragma once
// The event dispatcher a banner slot hands its listener calls to. It is made with the slot as
// its target, so every listener sees the slot itself and can tell the slots apart by it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

class Ad;

struct AdEvent {
    std::string type;
    Ad* target = nullptr;
};

using AdListener = std::function<void(const AdEvent&)>;
using AdListenerId = int;

class AdDispatcher {
public:
    explicit AdDispatcher(Ad& target) : target_(target) {}

    // Higher priorities run first; equal ones in the order they were added.
    AdListenerId addEventListener(const std::string& type, AdListener fn, int priority = 0);
    void removeEventListener(AdListenerId id);
    // Runs the listeners of that type; whether there were any. A listener added or removed
    // while it runs takes effect from the next event.
    bool dispatchEvent(const std::string& type);
    bool hasEventListener(const std::string& type) const;
    // The slot is not on a display list, so nothing but its own listeners can hear it.
    bool willTrigger(const std::string& type) const { return hasEventListener(type); }

private:
    struct Entry {
        AdListenerId id;
        std::string type;
        int priority;
        std::shared_ptr<AdListener> fn;  // shared so a running listener survives its removal
    };
    Ad& target_;
    std::vector<Entry> entries_;
    AdListenerId next_ = 1;
};

}  // namespace tavro
