#pragma once
// Morning at her flat.
#include "story/StorySection.h"

namespace tavro {

class Section102 : public StorySection {
public:
    Section102(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
