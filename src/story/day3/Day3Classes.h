#pragma once
// Day 3: every section class, registered under "Section" + its number.
#include "engine/Section.h"

namespace tavro {

class Day3Classes {
public:
    static void registerAll(SectionClasses& classes);
};

}  // namespace tavro
