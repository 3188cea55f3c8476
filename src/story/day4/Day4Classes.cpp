/*
 * Connects section numbers to the classes that play them for day 4. The caller passes in a
 * registry, and each line files one class under the name made from its number, so that a section
 * can be found by name instead of by its type. The table is written by hand and has to stay in
 * step with the includes above it.
 */
#include "story/day4/Day4Classes.h"

#include "story/day4/Section300.h"
#include "story/day4/Section301.h"
#include "story/day4/Section302.h"
#include "story/day4/Section303.h"
#include "story/day4/Section304.h"
#include "story/day4/Section305.h"
#include "story/day4/Section306.h"
#include "story/day4/Section307.h"
#include "story/day4/Section308.h"
#include "story/day4/Section309.h"
#include "story/day4/Section310.h"
#include "story/day4/Section311.h"
#include "story/day4/Section312.h"
#include "story/day4/Section313.h"
#include "story/day4/Section314.h"
#include "story/day4/Section315.h"
#include "story/day4/Section316.h"
#include "story/day4/Section317.h"
#include "story/day4/Section318.h"
#include "story/day4/Section319.h"
#include "story/day4/Section320.h"
#include "story/day4/Section321.h"
#include "story/day4/Section322.h"
#include "story/day4/Section323.h"
#include "story/day4/Section324.h"
#include "story/day4/Section325.h"
#include "story/day4/Section326.h"
#include "story/day4/Section327.h"
#include "story/day4/Section328.h"
#include "story/day4/Section329.h"
#include "story/day4/Section330.h"
#include "story/day4/Section331.h"
#include "story/day4/Section332.h"
#include "story/day4/Section333.h"
#include "story/day4/Section334.h"
#include "story/day4/Section335.h"
#include "story/day4/Section336.h"
#include "story/day4/Section337.h"
#include "story/day4/Section338.h"

namespace tavro {

// Works only on the registry it is given and keeps no state of its own. Naming each type here also
// ties its code into the program, with no need for the section files to register themselves.
void Day4Classes::registerAll(SectionClasses& classes) {
    // The number stands twice on each line, once in the type and once in the call, and nothing
    // here checks that they agree. Registering Section301 with className(300) would compile, and a
    // lookup for 300 would then find the wrong scene. Section 300 also passes its number to its
    // base class, so renumbering it touches that file too.
    classes.add<Section300>(Section::className(300));
    classes.add<Section301>(Section::className(301));
    classes.add<Section302>(Section::className(302));
    classes.add<Section303>(Section::className(303));
    classes.add<Section304>(Section::className(304));
    classes.add<Section305>(Section::className(305));
    classes.add<Section306>(Section::className(306));
    classes.add<Section307>(Section::className(307));
    classes.add<Section308>(Section::className(308));
    classes.add<Section309>(Section::className(309));
    classes.add<Section310>(Section::className(310));
    classes.add<Section311>(Section::className(311));
    classes.add<Section312>(Section::className(312));
    classes.add<Section313>(Section::className(313));
    classes.add<Section314>(Section::className(314));
    classes.add<Section315>(Section::className(315));
    classes.add<Section316>(Section::className(316));
    classes.add<Section317>(Section::className(317));
    classes.add<Section318>(Section::className(318));
    classes.add<Section319>(Section::className(319));
    classes.add<Section320>(Section::className(320));
    classes.add<Section321>(Section::className(321));
    classes.add<Section322>(Section::className(322));
    classes.add<Section323>(Section::className(323));
    classes.add<Section324>(Section::className(324));
    classes.add<Section325>(Section::className(325));
    classes.add<Section326>(Section::className(326));
    classes.add<Section327>(Section::className(327));
    classes.add<Section328>(Section::className(328));
    classes.add<Section329>(Section::className(329));
    classes.add<Section330>(Section::className(330));
    classes.add<Section331>(Section::className(331));
    classes.add<Section332>(Section::className(332));
    classes.add<Section333>(Section::className(333));
    classes.add<Section334>(Section::className(334));
    classes.add<Section335>(Section::className(335));
    classes.add<Section336>(Section::className(336));
    classes.add<Section337>(Section::className(337));
    // The range runs without a gap from 300 to 338, which makes 39 lines for 39 includes. A
    // section 339 would need its include above and its own line here.
    classes.add<Section338>(Section::className(338));
}

}  // namespace tavro
