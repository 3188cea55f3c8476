#pragma once
// He asks the gal to meet; her answers come one short message at a time.
#include "story/StorySection.h"

namespace tavro {

class Section442 : public StorySection {
public:
    Section442(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
