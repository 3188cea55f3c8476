#pragma once
// The event dispatcher a banner slot hands its listener calls to. It is made with the slot as
// its target, so every listener sees the slot itself and can tell the slots apart by it.
#include <memory>
#include <string>

#include "common/AdListenerList.h"

namespace tavro {

class AdDispatcher {
public:
    explicit AdDispatcher(Ad& target) : target_(target) {}
    ~AdDispatcher();
    AdDispatcher(const AdDispatcher&) = delete;
    AdDispatcher& operator=(const AdDispatcher&) = delete;

    // Higher priorities run first; equal ones in the order they were added. The listener stays
    // while the handle does (an empty handle for an empty fn).
    [[nodiscard]] AdListenerHandle addEventListener(const std::string& type, AdListener fn, int priority = 0);
    // Runs the listeners of that type; whether there were any. A listener added while it runs
    // waits for the next event; one removed meanwhile (its owner gone with it) does not run.
    bool dispatchEvent(const std::string& type);
    bool hasEventListener(const std::string& type) const;
    // The slot is not on a display list, so nothing but its own listeners can hear it.
    bool willTrigger(const std::string& type) const { return hasEventListener(type); }

private:
    Ad& target_;
    std::shared_ptr<AdListenerList> list_ = std::make_shared<AdListenerList>();
};

}  // namespace tavro
