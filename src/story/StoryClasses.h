#pragma once
// Every story section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class StoryClasses {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
