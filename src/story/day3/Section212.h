#pragma once
// The interrogation, second question.
#include "story/StorySection.h"

namespace tavro {

class Section212 : public StorySection {
public:
    Section212(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
