#pragma once
// Day 7 dawns with the gal's apology in the chat, and an invitation to the bar.
#include "story/StorySection.h"

namespace tavro {

class Section1202 : public StorySection {
public:
    Section1202(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
