#pragma once
// He answers her call.
#include "story/StorySection.h"

namespace tavro {

class Section207 : public StorySection {
public:
    Section207(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
