/*
 * Places a touch relative to the object whose listener is running.
 */
#include "display/TouchEvent.h"

#include "display/Container.h"

namespace tavro {

Point TouchEvent::local() const { return currentTarget ? currentTarget->stageToLocal(stage) : stage; }

bool TouchEvent::pressedHere() const {
    for (const DisplayObject* o = pressTarget; o; o = o->parent())
        if (o == currentTarget) return true;
    // A null pressTarget also ends here.
    return false;
}

}  // namespace tavro
