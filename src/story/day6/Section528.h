#pragma once
// He says he believes her.
#include "story/StorySection.h"

namespace tavro {

class Section528 : public StorySection {
public:
    Section528(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
