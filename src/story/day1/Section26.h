#pragma once
// Prologue: the turning point.
#include "story/StorySection.h"

namespace tavro {

class Section26 : public StorySection {
public:
    Section26(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
