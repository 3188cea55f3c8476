#pragma once
// Walking home past the cafe, he sees her pay slip and leaves it where it lies.
#include "story/StorySection.h"

namespace tavro {

class Section417 : public StorySection {
public:
    Section417(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
