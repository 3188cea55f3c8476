#include "story/day5/Day5Classes.h"

namespace tavro {

void Day5Classes::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
