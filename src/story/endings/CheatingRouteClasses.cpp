/*
 * Ties each section class of these endings to the name made from its number, in one call that
 * fills the registry passed in.
 */
#include "story/endings/CheatingRouteClasses.h"

#include "story/endings/Section700.h"
#include "story/endings/Section701.h"
#include "story/endings/Section702.h"
#include "story/endings/Section703.h"
#include "story/endings/Section704.h"
#include "story/endings/Section800.h"
#include "story/endings/Section801.h"
#include "story/endings/Section900.h"

namespace tavro {

// Class and number are paired by hand: Section701 put under className(700) would still compile, so
// check both when adding a line.
void CheatingRouteClasses::registerAll(SectionClasses& classes) {
    classes.add<Section700>(Section::className(700));
    classes.add<Section701>(Section::className(701));
    classes.add<Section702>(Section::className(702));
    classes.add<Section703>(Section::className(703));
    classes.add<Section704>(Section::className(704));
    classes.add<Section800>(Section::className(800));
    classes.add<Section801>(Section::className(801));
    classes.add<Section900>(Section::className(900));
}

}  // namespace tavro
