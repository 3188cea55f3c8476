#pragma once
// The prologue and day 1: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day1Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
