#pragma once
// He denies being jealous.
#include "story/StorySection.h"

namespace tavro {

class Section7 : public StorySection {
public:
    Section7(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
