#pragma once
// He looks at her phone while she sleeps.
#include "story/StorySection.h"

namespace tavro {

class Section11 : public StorySection {
public:
    Section11(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
