#pragma once
// He teases the gal about being late.
#include "story/StorySection.h"

namespace tavro {

class Section221 : public StorySection {
public:
    Section221(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
