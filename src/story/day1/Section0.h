#pragma once
// Prologue: her message at night, and how to answer it.
#include "story/StorySection.h"

namespace tavro {

class Section0 : public StorySection {
public:
    Section0(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
