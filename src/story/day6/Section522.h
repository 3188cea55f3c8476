#pragma once
// He goes after her.
#include "story/StorySection.h"

namespace tavro {

class Section522 : public StorySection {
public:
    Section522(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
