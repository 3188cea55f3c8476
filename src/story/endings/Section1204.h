#pragma once
// The gal's apology at the bar, cut short when she bursts in and clings to him.
#include "story/StorySection.h"

namespace tavro {

class Section1204 : public StorySection {
public:
    Section1204(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
