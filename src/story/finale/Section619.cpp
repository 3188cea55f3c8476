/*
 * Only supplies 619 and Friday's label; MissingEvidence does the rest.
 */
#include "story/finale/Section619.h"

namespace tavro {

Section619::Section619(Main& m, GameHost* g, int startNo) : MissingEvidence(m, g, startNo, 619, "星期五") {}

}  // namespace tavro
