/*
 * Ties the section numbers 0 to 39 to their C++ types in the registry handed down by StoryClasses.
 * Each entry states the number twice, once in the type and once in the className argument, and
 * both must agree with the number the section's own constructor passes to StorySection. Nothing
 * here compares them, so a mismatch would compile and put one section under another's name.
 */
#include "story/day1/Day1Classes.h"

#include "story/day1/Section0.h"
#include "story/day1/Section1.h"
#include "story/day1/Section2.h"
#include "story/day1/Section3.h"
#include "story/day1/Section4.h"
#include "story/day1/Section5.h"
#include "story/day1/Section6.h"
#include "story/day1/Section7.h"
#include "story/day1/Section8.h"
#include "story/day1/Section9.h"
#include "story/day1/Section10.h"
#include "story/day1/Section11.h"
#include "story/day1/Section12.h"
#include "story/day1/Section13.h"
#include "story/day1/Section14.h"
#include "story/day1/Section15.h"
#include "story/day1/Section16.h"
#include "story/day1/Section17.h"
#include "story/day1/Section18.h"
#include "story/day1/Section19.h"
#include "story/day1/Section20.h"
#include "story/day1/Section21.h"
#include "story/day1/Section22.h"
#include "story/day1/Section23.h"
#include "story/day1/Section24.h"
#include "story/day1/Section25.h"
#include "story/day1/Section26.h"
#include "story/day1/Section27.h"
#include "story/day1/Section28.h"
#include "story/day1/Section29.h"
#include "story/day1/Section30.h"
#include "story/day1/Section31.h"
#include "story/day1/Section32.h"
#include "story/day1/Section33.h"
#include "story/day1/Section34.h"
#include "story/day1/Section35.h"
#include "story/day1/Section36.h"
#include "story/day1/Section37.h"
#include "story/day1/Section38.h"
#include "story/day1/Section39.h"

namespace tavro {

// Adds to the registry it is given and keeps nothing itself. The entries run in number order
// without a gap, which makes a forgotten section easy to spot.
void Day1Classes::registerAll(SectionClasses& classes) {
    classes.add<Section0>(Section::className(0));
    // Section 1 looks up its flag by the literal "Section0", so renumbering the prologue means
    // changing that string as well as these entries.
    classes.add<Section1>(Section::className(1));
    classes.add<Section2>(Section::className(2));
    classes.add<Section3>(Section::className(3));
    classes.add<Section4>(Section::className(4));
    classes.add<Section5>(Section::className(5));
    classes.add<Section6>(Section::className(6));
    classes.add<Section7>(Section::className(7));
    classes.add<Section8>(Section::className(8));
    classes.add<Section9>(Section::className(9));
    classes.add<Section10>(Section::className(10));
    classes.add<Section11>(Section::className(11));
    // Numbers are identities, not playing order: section 12 is a bad end that names 26 as its
    // continuation, and 21 names 5.
    classes.add<Section12>(Section::className(12));
    classes.add<Section13>(Section::className(13));
    // Sections 14, 15 and 17 carry limit questions 0, 1 and 2, so a section number can't be used
    // to work out a question number.
    classes.add<Section14>(Section::className(14));
    classes.add<Section15>(Section::className(15));
    classes.add<Section16>(Section::className(16));
    classes.add<Section17>(Section::className(17));
    classes.add<Section18>(Section::className(18));
    classes.add<Section19>(Section::className(19));
    classes.add<Section20>(Section::className(20));
    classes.add<Section21>(Section::className(21));
    classes.add<Section22>(Section::className(22));
    classes.add<Section23>(Section::className(23));
    classes.add<Section24>(Section::className(24));
    classes.add<Section25>(Section::className(25));
    classes.add<Section26>(Section::className(26));
    classes.add<Section27>(Section::className(27));
    classes.add<Section28>(Section::className(28));
    classes.add<Section29>(Section::className(29));
    classes.add<Section30>(Section::className(30));
    classes.add<Section31>(Section::className(31));
    classes.add<Section32>(Section::className(32));
    classes.add<Section33>(Section::className(33));
    classes.add<Section34>(Section::className(34));
    classes.add<Section35>(Section::className(35));
    classes.add<Section36>(Section::className(36));
    classes.add<Section37>(Section::className(37));
    classes.add<Section38>(Section::className(38));
    classes.add<Section39>(Section::className(39));
}

}  // namespace tavro
