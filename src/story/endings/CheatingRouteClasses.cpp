#include "story/endings/CheatingRouteClasses.h"

namespace tavro {

void CheatingRouteClasses::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
