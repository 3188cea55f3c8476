#include "display/TouchListeners.h"

#include "display/DisplayObject.h"

namespace tavro {

void TouchListeners::add(DisplayObject* target, TouchType type, TouchListener fn) {
    if (!target) return;
    handles_.push_back(target->addTouchListener(type, std::move(fn)));
}

void TouchListeners::clear() {
    // Taken out first, so the set is already empty while its listeners go.
    std::vector<TouchListenerHandle> handles;
    handles.swap(handles_);
}

}  // namespace tavro
