#pragma once
// The library clips that are built as the engine's and the events' classes: the displays of the
// game scene and the clips placed on section frames. The context registers them once at start.
#include "assets/AssetLibrary.h"

namespace tavro {

class EngineClasses {
public:
    // Adds every class not registered yet, so a second context on one runtime is harmless.
    static void registerAll(ClipClasses& classes);
};

}  // namespace tavro
