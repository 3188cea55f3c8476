#include "common/AdDispatcher.h"

#include <algorithm>

namespace tavro {

AdListenerId AdDispatcher::addEventListener(const std::string& type, AdListener fn, int priority) {
    if (!fn) return 0;
    const AdListenerId id = next_++;
    Entry e{id, type, priority, std::make_shared<AdListener>(std::move(fn))};
    // After every entry of the same or a higher priority: stable order within a priority.
    auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& o) { return o.priority < priority; });
    entries_.insert(at, std::move(e));
    return id;
}

void AdDispatcher::removeEventListener(AdListenerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

bool AdDispatcher::dispatchEvent(const std::string& type) {
    std::vector<std::shared_ptr<AdListener>> run;
    for (const Entry& e : entries_)
        if (e.type == type) run.push_back(e.fn);
    const AdEvent event{type, &target_};
    for (auto& fn : run) (*fn)(event);
    return !run.empty();
}

bool AdDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

}  // namespace tavro
