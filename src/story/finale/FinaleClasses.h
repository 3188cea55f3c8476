#pragma once
// Chapter 7: the route fork and the final interrogation: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class FinaleClasses {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
