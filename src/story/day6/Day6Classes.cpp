#include "story/day6/Day6Classes.h"

namespace tavro {

void Day6Classes::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
