#pragma once
// The scene after an item question whose evidence he never picked up: he finds his pocket
// empty, thinks of the day he should have watched her more closely, and falters. The five
// such sections differ only in that day.
#include <string>

#include "story/StorySection.h"

namespace tavro {

class MissingEvidence : public StorySection {
public:
    // weekday: the day named in his regret ("星期一" ...).
    MissingEvidence(Main& main, GameHost* gameScene, int startNo, int sectionNo, const std::string& weekday);
};

}  // namespace tavro
