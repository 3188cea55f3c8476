#pragma once
// Day 5: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day5Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
