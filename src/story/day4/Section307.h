#pragma once
// The evening: a message to the gal and a bowl of ramen.
#include "story/StorySection.h"

namespace tavro {

class Section307 : public StorySection {
public:
    Section307(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
