#pragma once
// A clip that rests hidden on frame 1 until its holder plays it from frame 2; it then shows,
// plays to its last frame and comes round to frame 1, hidden again.
#include "display/Clip.h"

namespace tavro {

class HiddenUntilPlayedClip : public Clip {
public:
    explicit HiddenUntilPlayedClip(ClipInit init);
};

}  // namespace tavro
