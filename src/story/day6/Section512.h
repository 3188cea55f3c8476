#pragma once
// He says he should go home; she will not let him.
#include "story/StorySection.h"

namespace tavro {

class Section512 : public StorySection {
public:
    Section512(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
