#pragma once
// He turns her down; she laughs it off as a joke.
#include "story/StorySection.h"

namespace tavro {

class Section518 : public StorySection {
public:
    Section518(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
