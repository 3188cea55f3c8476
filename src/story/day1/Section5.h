#pragma once
// The party ends; the turning point of day 1.
#include "story/StorySection.h"

namespace tavro {

class Section5 : public StorySection {
public:
    Section5(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
