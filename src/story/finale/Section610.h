#pragma once
// He showed her the wrong thing: a half-second of silence.
#include "story/StorySection.h"

namespace tavro {

class Section610 : public StorySection {
public:
    Section610(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
