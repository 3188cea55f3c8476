#pragma once
// She takes him to a cafe down the side street.
#include "story/StorySection.h"

namespace tavro {

class Section530 : public StorySection {
public:
    Section530(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
