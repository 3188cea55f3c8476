#pragma once
// What a backend (or a script) feeds the runtime between frames.
#include "display/Geometry.h"

namespace tavro {

struct InputEvent {
    enum class Type { Press, Move, Release, Deactivate, Activate, Exiting };
    Type type = Type::Press;
    Point stage;  // touches only, in stage points
};

}  // namespace tavro
