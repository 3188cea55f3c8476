#pragma once
// He apologises for following her; she walks away into the crowd.
#include "story/StorySection.h"

namespace tavro {

class Section429 : public StorySection {
public:
    Section429(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
