#include "display/TouchEvent.h"

#include "display/DisplayObject.h"

namespace tavro {

Point TouchEvent::local() const { return currentTarget ? currentTarget->stageToLocal(stage) : stage; }

}  // namespace tavro
