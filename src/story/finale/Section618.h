#pragma once
// The evidence of day 4 is not in his pocket.
#include "story/finale/MissingEvidence.h"

namespace tavro {

class Section618 : public MissingEvidence {
public:
    Section618(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro
