#pragma once
// He calls out to her; the turning point before the run.
#include "story/StorySection.h"

namespace tavro {

class Section118 : public StorySection {
public:
    Section118(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
