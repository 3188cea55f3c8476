#pragma once
// She slips away after the second question.
#include "story/StorySection.h"

namespace tavro {

class Section16 : public StorySection {
public:
    Section16(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
