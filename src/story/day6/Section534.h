#pragma once
// He slips out without a word.
#include "story/StorySection.h"

namespace tavro {

class Section534 : public StorySection {
public:
    Section534(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
