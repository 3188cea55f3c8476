#pragma once
// He asks about her day instead.
#include "story/StorySection.h"

namespace tavro {

class Section334 : public StorySection {
public:
    Section334(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
