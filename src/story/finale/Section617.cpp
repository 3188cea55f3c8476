/*
 * Only supplies 617 and Wednesday's label; MissingEvidence does the rest.
 */
#include "story/finale/Section617.h"

namespace tavro {

Section617::Section617(Main& m, GameHost* g, int startNo) : MissingEvidence(m, g, startNo, 617, "星期三") {}

}  // namespace tavro
