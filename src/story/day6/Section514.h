#pragma once
// A thank-you scene after lunch that the story no longer reaches.
#include "story/StorySection.h"

namespace tavro {

class Section514 : public StorySection {
public:
    Section514(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
