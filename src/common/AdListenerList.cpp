#include "common/AdListenerList.h"

#include <algorithm>

namespace tavro {

ListenerId AdListenerList::add(const std::string& type, AdListener fn, int priority) {
    const ListenerId id = next++;
    Entry e{id, type, priority, std::make_shared<AdListener>(std::move(fn))};
    // After every entry of the same or a higher priority: stable order within a priority.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& o) { return o.priority < priority; });
    entries.insert(at, std::move(e));
    return id;
}

void AdListenerList::remove(ListenerId id) {
    std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
}

bool AdListenerList::has(ListenerId id) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
}

}  // namespace tavro
