#pragma once
// The mixer; her call comes in.
#include "story/StorySection.h"

namespace tavro {

class Section205 : public StorySection {
public:
    Section205(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
