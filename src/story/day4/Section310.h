#pragma once
// The gal's cafe and her question.
#include "story/StorySection.h"

namespace tavro {

class Section310 : public StorySection {
public:
    Section310(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
