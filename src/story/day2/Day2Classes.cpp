/*
 * Pairs each day 2 section number with its C++ class in a table that belongs to the caller. One
 * static method does all the work and keeps no state of its own. The includes and the add calls
 * cover the same range, 100 to 134, and have to grow together.
 */
#include "story/day2/Day2Classes.h"

#include "story/day2/Section100.h"
#include "story/day2/Section101.h"
#include "story/day2/Section102.h"
#include "story/day2/Section103.h"
#include "story/day2/Section104.h"
#include "story/day2/Section105.h"
#include "story/day2/Section106.h"
#include "story/day2/Section107.h"
#include "story/day2/Section108.h"
#include "story/day2/Section109.h"
#include "story/day2/Section110.h"
#include "story/day2/Section111.h"
#include "story/day2/Section112.h"
#include "story/day2/Section113.h"
#include "story/day2/Section114.h"
#include "story/day2/Section115.h"
#include "story/day2/Section116.h"
#include "story/day2/Section117.h"
#include "story/day2/Section118.h"
#include "story/day2/Section119.h"
#include "story/day2/Section120.h"
#include "story/day2/Section121.h"
#include "story/day2/Section122.h"
#include "story/day2/Section123.h"
#include "story/day2/Section124.h"
#include "story/day2/Section125.h"
#include "story/day2/Section126.h"
#include "story/day2/Section127.h"
#include "story/day2/Section128.h"
#include "story/day2/Section129.h"
#include "story/day2/Section130.h"
#include "story/day2/Section131.h"
#include "story/day2/Section132.h"
#include "story/day2/Section133.h"
#include "story/day2/Section134.h"

namespace tavro {

// C++ can't find a class from its name at run time, so the pairing is spelled out: the template
// argument picks the type and className builds the name it is filed under.
void Day2Classes::registerAll(SectionClasses& classes) {
    // The number is written twice in each call and the compiler doesn't compare the two.
    // Section101 paired with className(100) would still build, but it would file the wrong class
    // under 100.
    classes.add<Section100>(Section::className(100));
    classes.add<Section101>(Section::className(101));
    classes.add<Section102>(Section::className(102));
    classes.add<Section103>(Section::className(103));
    classes.add<Section104>(Section::className(104));
    classes.add<Section105>(Section::className(105));
    classes.add<Section106>(Section::className(106));
    classes.add<Section107>(Section::className(107));
    classes.add<Section108>(Section::className(108));
    classes.add<Section109>(Section::className(109));
    classes.add<Section110>(Section::className(110));
    classes.add<Section111>(Section::className(111));
    classes.add<Section112>(Section::className(112));
    classes.add<Section113>(Section::className(113));
    classes.add<Section114>(Section::className(114));
    // Section115 also passes 115 to StorySection in its constructor, so renumbering a section
    // means changing it there as well as here.
    classes.add<Section115>(Section::className(115));
    classes.add<Section116>(Section::className(116));
    classes.add<Section117>(Section::className(117));
    classes.add<Section118>(Section::className(118));
    classes.add<Section119>(Section::className(119));
    classes.add<Section120>(Section::className(120));
    classes.add<Section121>(Section::className(121));
    classes.add<Section122>(Section::className(122));
    classes.add<Section123>(Section::className(123));
    classes.add<Section124>(Section::className(124));
    classes.add<Section125>(Section::className(125));
    classes.add<Section126>(Section::className(126));
    classes.add<Section127>(Section::className(127));
    classes.add<Section128>(Section::className(128));
    classes.add<Section129>(Section::className(129));
    classes.add<Section130>(Section::className(130));
    classes.add<Section131>(Section::className(131));
    classes.add<Section132>(Section::className(132));
    classes.add<Section133>(Section::className(133));
    // The range 100 to 134 inclusive makes 35 classes. A further section needs its header above
    // and its own call here.
    classes.add<Section134>(Section::className(134));
}

}  // namespace tavro
