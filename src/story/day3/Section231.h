#pragma once
// The interrogation, first question, at her door.
#include "story/StorySection.h"

namespace tavro {

class Section231 : public StorySection {
public:
    Section231(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
