/*
 * Fills the registry with the faithful route's sections in three blocks: 1000 to 1003 lead in for
 * both endings, 1100 and 1101 make up the tail with ending 4, and 1200 to 1207 the longer tail
 * that goes on into day 7.
 */
#include "story/endings/FaithfulRouteClasses.h"

#include "story/endings/Section1000.h"
#include "story/endings/Section1001.h"
#include "story/endings/Section1002.h"
#include "story/endings/Section1003.h"
#include "story/endings/Section1100.h"
#include "story/endings/Section1101.h"
#include "story/endings/Section1200.h"
#include "story/endings/Section1201.h"
#include "story/endings/Section1202.h"
#include "story/endings/Section1203.h"
#include "story/endings/Section1204.h"
#include "story/endings/Section1205.h"
#include "story/endings/Section1206.h"
#include "story/endings/Section1207.h"

namespace tavro {

// A new section needs its include above and a line here whose class and number agree; the compiler
// does not check that the two match.
void FaithfulRouteClasses::registerAll(SectionClasses& classes) {
    classes.add<Section1000>(Section::className(1000));
    classes.add<Section1001>(Section::className(1001));
    classes.add<Section1002>(Section::className(1002));
    classes.add<Section1003>(Section::className(1003));
    classes.add<Section1100>(Section::className(1100));
    classes.add<Section1101>(Section::className(1101));
    classes.add<Section1200>(Section::className(1200));
    classes.add<Section1201>(Section::className(1201));
    classes.add<Section1202>(Section::className(1202));
    classes.add<Section1203>(Section::className(1203));
    classes.add<Section1204>(Section::className(1204));
    classes.add<Section1205>(Section::className(1205));
    classes.add<Section1206>(Section::className(1206));
    classes.add<Section1207>(Section::className(1207));
}

}  // namespace tavro
