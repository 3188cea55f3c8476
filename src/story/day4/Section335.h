#pragma once
// Of course he still loves her.
#include "story/StorySection.h"

namespace tavro {

class Section335 : public StorySection {
public:
    Section335(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
