#pragma once
// Outside the karaoke place: one more stop.
#include "story/StorySection.h"

namespace tavro {

class Section525 : public StorySection {
public:
    Section525(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
