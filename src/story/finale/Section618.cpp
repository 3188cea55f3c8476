/*
 * Only supplies 618 and Thursday's label; MissingEvidence does the rest.
 */
#include "story/finale/Section618.h"

namespace tavro {

Section618::Section618(Main& m, GameHost* g, int startNo) : MissingEvidence(m, g, startNo, 618, "星期四") {}

}  // namespace tavro
