#pragma once
// She cooks him an omelette with a ketchup heart, and asks why he keeps staring.
#include "story/StorySection.h"

namespace tavro {

class Section408 : public StorySection {
public:
    Section408(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
