#pragma once
// Day 2: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day2Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
