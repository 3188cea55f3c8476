/*
 * Registers the section classes of this chapter under names built from their numbers, so that a
 * section can be found by number. The template call needs the full class, which is why each
 * section's header is included above the list. A new section needs both an include and an entry.
 */
#include "story/finale/FinaleClasses.h"

#include "story/finale/Section1300.h"
#include "story/finale/Section600.h"
#include "story/finale/Section601.h"
#include "story/finale/Section602.h"
#include "story/finale/Section603.h"
#include "story/finale/Section604.h"
#include "story/finale/Section605.h"
#include "story/finale/Section606.h"
#include "story/finale/Section607.h"
#include "story/finale/Section608.h"
#include "story/finale/Section609.h"
#include "story/finale/Section610.h"
#include "story/finale/Section611.h"
#include "story/finale/Section612.h"
#include "story/finale/Section613.h"
#include "story/finale/Section614.h"
#include "story/finale/Section615.h"
#include "story/finale/Section616.h"
#include "story/finale/Section617.h"
#include "story/finale/Section618.h"
#include "story/finale/Section619.h"
#include "story/finale/Section620.h"

namespace tavro {

// Adds to the registry the caller passes in and keeps no state of its own.
void FinaleClasses::registerAll(SectionClasses& classes) {
    // The number stands twice, in the class and in the name, and nothing here checks that they
    // agree. Section1300 passes 1300 to its base as well, so a change of number has to reach all
    // three places.
    classes.add<Section1300>(Section::className(1300));
    // From here the numbers run from 600 to 620 without a gap, 21 entries in all.
    classes.add<Section600>(Section::className(600));
    classes.add<Section601>(Section::className(601));
    classes.add<Section602>(Section::className(602));
    classes.add<Section603>(Section::className(603));
    classes.add<Section604>(Section::className(604));
    classes.add<Section605>(Section::className(605));
    classes.add<Section606>(Section::className(606));
    classes.add<Section607>(Section::className(607));
    classes.add<Section608>(Section::className(608));
    classes.add<Section609>(Section::className(609));
    classes.add<Section610>(Section::className(610));
    classes.add<Section611>(Section::className(611));
    classes.add<Section612>(Section::className(612));
    classes.add<Section613>(Section::className(613));
    classes.add<Section614>(Section::className(614));
    classes.add<Section615>(Section::className(615));
    classes.add<Section616>(Section::className(616));
    classes.add<Section617>(Section::className(617));
    classes.add<Section618>(Section::className(618));
    classes.add<Section619>(Section::className(619));
    classes.add<Section620>(Section::className(620));
}

}  // namespace tavro
