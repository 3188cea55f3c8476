#pragma once
// The developer panel placed in the game scene's clip. It hides itself on its first frame and
// the game never initialises or shows it.
#include "display/Clip.h"

namespace tavro {

class DebugPanel : public Clip {
public:
    explicit DebugPanel(ClipInit init);
};

}  // namespace tavro
