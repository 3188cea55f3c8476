#pragma once
// He says he went too far; she makes him a promise and leaves.
#include "story/StorySection.h"

namespace tavro {

class Section437 : public StorySection {
public:
    Section437(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
