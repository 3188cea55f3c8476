#include "story/day4/Day4Classes.h"

namespace tavro {

void Day4Classes::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
