#pragma once
// He tells her the messages were from the club; he walks her to the station.
#include "story/StorySection.h"

namespace tavro {

class Section411 : public StorySection {
public:
    Section411(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
