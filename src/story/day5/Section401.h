#pragma once
// Lunch in the canteen: she saved him a seat, and he keeps looking at her.
#include "story/StorySection.h"

namespace tavro {

class Section401 : public StorySection {
public:
    Section401(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
