#pragma once
// He showed her the wrong thing: a half-second of silence.
#include "story/StorySection.h"

namespace tavro {

class Section613 : public StorySection {
public:
    Section613(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
