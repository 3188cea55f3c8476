#include "story/finale/FinaleClasses.h"

namespace tavro {

void FinaleClasses::registerAll(SectionClasses& /*classes*/) {}

}  // namespace tavro
