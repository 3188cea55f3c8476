#pragma once
// The story's section classes by name: the story registers them at start-up, the context holds
// them, the game scene and the previews build from them.
#include <string>

#include "runtime/ClassRegistry.h"

namespace tavro {

class GameHost;
class Main;
class Section;

using SectionClasses = ClassRegistry<Section, Main&, GameHost*, int>;

// "Section" followed by the number: the name a section class is registered under.
inline std::string sectionClassName(int sectionNo) { return "Section" + std::to_string(sectionNo); }

}  // namespace tavro
