/*
 * Fills a caller's registry with the 33 section classes of day 3, numbers 200 to 232. Each row
 * ties a C++ type to the name that Section::className gives for its number. The function keeps no
 * state of its own, so everything it does ends up in the registry passed in.
 */
#include "story/day3/Day3Classes.h"

#include "story/day3/Section200.h"
#include "story/day3/Section201.h"
#include "story/day3/Section202.h"
#include "story/day3/Section203.h"
#include "story/day3/Section204.h"
#include "story/day3/Section205.h"
#include "story/day3/Section206.h"
#include "story/day3/Section207.h"
#include "story/day3/Section208.h"
#include "story/day3/Section209.h"
#include "story/day3/Section210.h"
#include "story/day3/Section211.h"
#include "story/day3/Section212.h"
#include "story/day3/Section213.h"
#include "story/day3/Section214.h"
#include "story/day3/Section215.h"
#include "story/day3/Section216.h"
#include "story/day3/Section217.h"
#include "story/day3/Section218.h"
#include "story/day3/Section219.h"
#include "story/day3/Section220.h"
#include "story/day3/Section221.h"
#include "story/day3/Section222.h"
#include "story/day3/Section223.h"
#include "story/day3/Section224.h"
#include "story/day3/Section225.h"
#include "story/day3/Section226.h"
#include "story/day3/Section227.h"
#include "story/day3/Section228.h"
#include "story/day3/Section229.h"
#include "story/day3/Section230.h"
#include "story/day3/Section231.h"
#include "story/day3/Section232.h"

namespace tavro {

// Works on the registry by reference and returns nothing, so the caller must own it and keep it
// alive.
void Day3Classes::registerAll(SectionClasses& classes) {
    // The number in the type and the number given to className must agree. Pairing Section204 with
    // className(203) would still compile, but the name for 203 would then stand for the wrong
    // script.
    classes.add<Section200>(Section::className(200));
    classes.add<Section201>(Section::className(201));
    classes.add<Section202>(Section::className(202));
    classes.add<Section203>(Section::className(203));
    classes.add<Section204>(Section::className(204));
    classes.add<Section205>(Section::className(205));
    classes.add<Section206>(Section::className(206));
    classes.add<Section207>(Section::className(207));
    classes.add<Section208>(Section::className(208));
    classes.add<Section209>(Section::className(209));
    classes.add<Section210>(Section::className(210));
    classes.add<Section211>(Section::className(211));
    classes.add<Section212>(Section::className(212));
    classes.add<Section213>(Section::className(213));
    classes.add<Section214>(Section::className(214));
    classes.add<Section215>(Section::className(215));
    classes.add<Section216>(Section::className(216));
    classes.add<Section217>(Section::className(217));
    classes.add<Section218>(Section::className(218));
    classes.add<Section219>(Section::className(219));
    classes.add<Section220>(Section::className(220));
    classes.add<Section221>(Section::className(221));
    classes.add<Section222>(Section::className(222));
    classes.add<Section223>(Section::className(223));
    classes.add<Section224>(Section::className(224));
    classes.add<Section225>(Section::className(225));
    classes.add<Section226>(Section::className(226));
    classes.add<Section227>(Section::className(227));
    classes.add<Section228>(Section::className(228));
    classes.add<Section229>(Section::className(229));
    classes.add<Section230>(Section::className(230));
    classes.add<Section231>(Section::className(231));
    // A further day 3 section needs both its include above and a row here. With the include alone
    // the class compiles, but this function does not register it.
    classes.add<Section232>(Section::className(232));
}

}  // namespace tavro
