#pragma once
// The evidence of day 2 is not in his pocket.
#include "story/finale/MissingEvidence.h"

namespace tavro {

class Section616 : public MissingEvidence {
public:
    Section616(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
