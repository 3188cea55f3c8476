/*
 * Only supplies 616 and Tuesday's label; MissingEvidence does the rest.
 */
#include "story/finale/Section616.h"

namespace tavro {

Section616::Section616(Main& m, GameHost* g, int startNo) : MissingEvidence(m, g, startNo, 616, "星期二") {}

}  // namespace tavro
