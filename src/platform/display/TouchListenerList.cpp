/*
 * Registers listeners under ids, and finds or drops them by a linear scan for the id.
 */
#include "display/TouchListenerList.h"

#include <algorithm>

namespace tavro {

ListenerId TouchListenerList::add(TouchType type, TouchListener fn) {
    // Counts up from 1, so a removed listener's id does not come back.
    const ListenerId id = next++;
    entries.push_back({id, type, std::make_shared<TouchListener>(std::move(fn))});
    return id;
}

void TouchListenerList::remove(ListenerId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

bool TouchListenerList::has(ListenerId id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace tavro
