#pragma once
// She shrugs the first question off.
#include "story/StorySection.h"

namespace tavro {

class Section39 : public StorySection {
public:
    Section39(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
