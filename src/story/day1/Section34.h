#pragma once
// He takes the seat beside her.
#include "story/StorySection.h"

namespace tavro {

class Section34 : public StorySection {
public:
    Section34(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
