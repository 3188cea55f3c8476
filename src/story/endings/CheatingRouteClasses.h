#pragma once
// The cheating route's tails (endings 0, 2 and 3): every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class CheatingRouteClasses {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
