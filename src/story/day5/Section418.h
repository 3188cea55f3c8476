#pragma once
// He tells the gal it has been a long day.
#include "story/StorySection.h"

namespace tavro {

class Section418 : public StorySection {
public:
    Section418(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
