#pragma once
// She has him ask his girlfriend what she is doing, then drags him to karaoke.
#include "story/StorySection.h"

namespace tavro {

class Section516 : public StorySection {
public:
    Section516(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
