#pragma once
// Day 6: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day6Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
