#pragma once
// The bar: the gal owns up to her part in the girlfriend's straying.
#include "story/StorySection.h"

namespace tavro {

class Section701 : public StorySection {
public:
    Section701(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
