#pragma once
// He stops asking; she can tell he is angry.
#include "story/StorySection.h"

namespace tavro {

class Section433 : public StorySection {
public:
    Section433(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
