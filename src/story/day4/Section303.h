#pragma once
// Between classes: she leaves with the senior.
#include "story/StorySection.h"

namespace tavro {

class Section303 : public StorySection {
public:
    Section303(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
