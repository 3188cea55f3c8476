/*
 * Passes one registry through the six days, the finale and the two ending routes, so a single call
 * registers the whole story. Each group keeps its own list; a new group needs its include and its
 * call here.
 */
#include "story/StoryClasses.h"

#include "story/day1/Day1Classes.h"
#include "story/day2/Day2Classes.h"
#include "story/day3/Day3Classes.h"
#include "story/day4/Day4Classes.h"
#include "story/day5/Day5Classes.h"
#include "story/day6/Day6Classes.h"
#include "story/finale/FinaleClasses.h"
#include "story/endings/CheatingRouteClasses.h"
#include "story/endings/FaithfulRouteClasses.h"

namespace tavro {

void StoryClasses::registerAll(SectionClasses& classes) {
    Day1Classes::registerAll(classes);
    Day2Classes::registerAll(classes);
    Day3Classes::registerAll(classes);
    Day4Classes::registerAll(classes);
    Day5Classes::registerAll(classes);
    Day6Classes::registerAll(classes);
    FinaleClasses::registerAll(classes);
    CheatingRouteClasses::registerAll(classes);
    FaithfulRouteClasses::registerAll(classes);
}

}  // namespace tavro
