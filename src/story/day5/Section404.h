#pragma once
// He follows her anyway, and she is not heading for the station.
#include "story/StorySection.h"

namespace tavro {

class Section404 : public StorySection {
public:
    Section404(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
