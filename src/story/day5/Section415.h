#pragma once
// He goes home without looking back.
#include "story/StorySection.h"

namespace tavro {

class Section415 : public StorySection {
public:
    Section415(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
