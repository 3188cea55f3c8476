#pragma once
// Tailing her through the shopping street.
#include "story/StorySection.h"

namespace tavro {

class Section107 : public StorySection {
public:
    Section107(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
