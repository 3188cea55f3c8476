#pragma once
// He calls her: she is in bed, she says. At the cafe's back door lies her pay slip.
#include "story/StorySection.h"

namespace tavro {

class Section444 : public StorySection {
public:
    Section444(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
