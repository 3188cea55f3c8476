#pragma once
// He admits to a little jealousy.
#include "story/StorySection.h"

namespace tavro {

class Section27 : public StorySection {
public:
    Section27(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
