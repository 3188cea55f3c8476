#pragma once
// He says yes, and gets slapped for it.
#include "story/StorySection.h"

namespace tavro {

class Section520 : public StorySection {
public:
    Section520(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
