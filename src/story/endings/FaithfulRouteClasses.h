#pragma once
// The faithful route (endings 4 and 5): every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class FaithfulRouteClasses {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
