#include "display/TouchListeners.h"

#include "display/DisplayObject.h"

namespace tavro {

TouchListeners::~TouchListeners() { clear(); }

void TouchListeners::add(DisplayObject* target, TouchType type, TouchListener fn) {
    if (!target) return;
    std::weak_ptr<DisplayObject> alive = target->weak_from_this();
    const bool shared = !alive.expired();
    entries_.push_back({target, std::move(alive), shared, target->addTouchListener(type, std::move(fn))});
}

void TouchListeners::clear() {
    std::vector<Entry> entries;
    entries.swap(entries_);
    for (const Entry& e : entries) {
        if (e.shared && e.alive.expired()) continue;
        e.target->removeTouchListener(e.id);
    }
}

}  // namespace tavro
