#pragma once
// Day 6 opens: the gal's morning message, and leaving home to meet her.
#include "story/StorySection.h"

namespace tavro {

class Section500 : public StorySection {
public:
    Section500(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
