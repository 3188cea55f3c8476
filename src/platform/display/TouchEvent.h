#pragma once
#include <functional>

#include "display/Geometry.h"

namespace tavro {

class DisplayObject;

enum class TouchType { Press, Move, Release, ReleaseOutside, RollOut };

// A touch as the game sees it. Press, Move and Release bubble from the target up to the stage;
// ReleaseOutside goes to the pressed object and bubbles; RollOut goes, without bubbling, to each
// object the touch has left.
struct TouchEvent {
    TouchType type = TouchType::Press;
    Point stage;                         // stage coordinates
    DisplayObject* target = nullptr;     // where the touch landed
    DisplayObject* currentTarget = nullptr;  // whose listener is running
    // Release and ReleaseOutside: where the press that began the touch landed (the stage when
    // on nothing; null when no press began it).
    DisplayObject* pressTarget = nullptr;
    bool propagationStopped = false;

    Point local() const;  // the touch in currentTarget's coordinates
    // Whether the press that began this touch landed on currentTarget or inside it: a control
    // that appeared under the finger after the press (a popup the press opened) did not take it.
    bool pressedHere() const;
    void stopPropagation() { propagationStopped = true; }
};

using TouchListener = std::function<void(TouchEvent&)>;

}  // namespace tavro
