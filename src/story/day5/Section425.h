#pragma once
// He asks the gal why she cares so much; she says goodnight in a hurry.
#include "story/StorySection.h"

namespace tavro {

class Section425 : public StorySection {
public:
    Section425(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
