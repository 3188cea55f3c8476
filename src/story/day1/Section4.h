#pragma once
// The party goes on; the waitress; a bump and a new song.
#include "story/StorySection.h"

namespace tavro {

class Section4 : public StorySection {
public:
    Section4(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
