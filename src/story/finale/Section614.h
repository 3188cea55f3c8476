#pragma once
// He showed her the wrong thing: a half-second of silence.
#include "story/StorySection.h"

namespace tavro {

class Section614 : public StorySection {
public:
    Section614(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
