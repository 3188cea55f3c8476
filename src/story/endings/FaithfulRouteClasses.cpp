#include "story/endings/FaithfulRouteClasses.h"

namespace tavro {

void FaithfulRouteClasses::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
