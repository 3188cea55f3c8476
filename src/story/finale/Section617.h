#pragma once
// The evidence of day 3 is not in his pocket.
#include "story/finale/MissingEvidence.h"

namespace tavro {

class Section617 : public MissingEvidence {
public:
    Section617(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
