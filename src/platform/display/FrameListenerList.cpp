/*
 * Ids rise from next and are not reused; removal marks an entry first and erases it later.
 */
#include "display/FrameListenerList.h"

#include <algorithm>

namespace tavro {

ListenerId FrameListenerList::add(FrameListener fn) {
    const ListenerId id = next++;
    // May reallocate entries, invalidating references a walk holds.
    entries.push_back({id, std::make_shared<FrameListener>(std::move(fn)), false});
    return id;
}

void FrameListenerList::remove(ListenerId id) {
    for (Entry& e : entries) {
        if (e.id == id) {
            e.removed = true;
            e.fn.reset();
        }
    }
}

void FrameListenerList::dropRemoved() {
    std::erase_if(entries, [](const Entry& e) { return e.removed; });
}

}  // namespace tavro
