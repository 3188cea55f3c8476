#pragma once
// The one place that knows every layer: it makes the context's wiring (the title, the game scene
// in play and in replay, the question tables, the engine's library classes and the stills bound
// to the context's main record) and the story's section classes.
#include "shell/Main.h"

namespace tavro {

class GameComposition {
public:
    GameComposition() = delete;

    // The game's own wiring; a test replaces single parts of it.
    static Main::Wiring wiring();
    // Every section class of the story.
    static void registerSections(SectionClasses& sections);
};

}  // namespace tavro
