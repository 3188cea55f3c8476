/*
 * Calls save-result listeners in the order they were added, even while their callbacks add or
 * remove listeners.
 */
#include "services/ResultListenerList.h"

#include <algorithm>

namespace tavro {

ListenerId ResultListenerList::add(ResultListener fn) {
    const ListenerId id = next++;
    entries.push_back({id, std::make_shared<ResultListener>(std::move(fn))});
    return id;
}

void ResultListenerList::remove(ListenerId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void ResultListenerList::tell(const SaveResult& r) {
    // A callback may change entries; a listener added now waits for the next result.
    const std::vector<Entry> due = entries;
    for (const Entry& e : due) {
        // Skips one that an earlier callback removed.
        const bool there = std::any_of(entries.begin(), entries.end(), [&](const Entry& o) { return o.id == e.id; });
        if (there && *e.fn) (*e.fn)(r);
    }
}

}  // namespace tavro
