/*
 * Only supplies 615 and Monday's label; MissingEvidence does the rest.
 */
#include "story/finale/Section615.h"

namespace tavro {

Section615::Section615(Main& m, GameHost* g, int startNo) : MissingEvidence(m, g, startNo, 615, "星期一") {}

}  // namespace tavro
