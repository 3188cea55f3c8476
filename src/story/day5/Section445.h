#pragma once
// He finds nothing to say, and she walks off.
#include "story/StorySection.h"

namespace tavro {

class Section445 : public StorySection {
public:
    Section445(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
