#pragma once
// Day 4: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day4Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
