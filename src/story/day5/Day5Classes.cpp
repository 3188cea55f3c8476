/*
 * Fills a section registry with the classes of day 5, so that a section can be looked up by a name
 * built from its number. Each entry pairs a class, given as a template argument, with the string
 * from Section::className for the same number. The includes above the function bring in the class
 * definitions those template arguments need. The numbers run from 400 to 445 without a gap, one
 * include and one add call for each.
 */
#include "story/day5/Day5Classes.h"

#include "story/day5/Section400.h"
#include "story/day5/Section401.h"
#include "story/day5/Section402.h"
#include "story/day5/Section403.h"
#include "story/day5/Section404.h"
#include "story/day5/Section405.h"
#include "story/day5/Section406.h"
#include "story/day5/Section407.h"
#include "story/day5/Section408.h"
#include "story/day5/Section409.h"
#include "story/day5/Section410.h"
#include "story/day5/Section411.h"
#include "story/day5/Section412.h"
#include "story/day5/Section413.h"
#include "story/day5/Section414.h"
#include "story/day5/Section415.h"
#include "story/day5/Section416.h"
#include "story/day5/Section417.h"
#include "story/day5/Section418.h"
#include "story/day5/Section419.h"
#include "story/day5/Section420.h"
#include "story/day5/Section421.h"
#include "story/day5/Section422.h"
#include "story/day5/Section423.h"
#include "story/day5/Section424.h"
#include "story/day5/Section425.h"
#include "story/day5/Section426.h"
#include "story/day5/Section427.h"
#include "story/day5/Section428.h"
#include "story/day5/Section429.h"
#include "story/day5/Section430.h"
#include "story/day5/Section431.h"
#include "story/day5/Section432.h"
#include "story/day5/Section433.h"
#include "story/day5/Section434.h"
#include "story/day5/Section435.h"
#include "story/day5/Section436.h"
#include "story/day5/Section437.h"
#include "story/day5/Section438.h"
#include "story/day5/Section439.h"
#include "story/day5/Section440.h"
#include "story/day5/Section441.h"
#include "story/day5/Section442.h"
#include "story/day5/Section443.h"
#include "story/day5/Section444.h"
#include "story/day5/Section445.h"

namespace tavro {

// Works on the caller's registry through the reference and keeps no state of its own; being
// static, it needs no Day5Classes object.
void Day5Classes::registerAll(SectionClasses& classes) {
    // The number stands twice on the line, in the type and in the className call, and nothing ties
    // the two at compile time: add<Section401> with className(400) would still build and file the
    // wrong class under that name. The class's own constructor repeats the number a third time
    // when it calls StorySection, so the three must be kept in step.
    classes.add<Section400>(Section::className(400));
    classes.add<Section401>(Section::className(401));
    classes.add<Section402>(Section::className(402));
    classes.add<Section403>(Section::className(403));
    classes.add<Section404>(Section::className(404));
    classes.add<Section405>(Section::className(405));
    classes.add<Section406>(Section::className(406));
    classes.add<Section407>(Section::className(407));
    classes.add<Section408>(Section::className(408));
    classes.add<Section409>(Section::className(409));
    classes.add<Section410>(Section::className(410));
    classes.add<Section411>(Section::className(411));
    classes.add<Section412>(Section::className(412));
    classes.add<Section413>(Section::className(413));
    classes.add<Section414>(Section::className(414));
    classes.add<Section415>(Section::className(415));
    classes.add<Section416>(Section::className(416));
    classes.add<Section417>(Section::className(417));
    classes.add<Section418>(Section::className(418));
    classes.add<Section419>(Section::className(419));
    classes.add<Section420>(Section::className(420));
    classes.add<Section421>(Section::className(421));
    classes.add<Section422>(Section::className(422));
    classes.add<Section423>(Section::className(423));
    classes.add<Section424>(Section::className(424));
    classes.add<Section425>(Section::className(425));
    classes.add<Section426>(Section::className(426));
    classes.add<Section427>(Section::className(427));
    classes.add<Section428>(Section::className(428));
    classes.add<Section429>(Section::className(429));
    classes.add<Section430>(Section::className(430));
    classes.add<Section431>(Section::className(431));
    classes.add<Section432>(Section::className(432));
    classes.add<Section433>(Section::className(433));
    classes.add<Section434>(Section::className(434));
    classes.add<Section435>(Section::className(435));
    classes.add<Section436>(Section::className(436));
    classes.add<Section437>(Section::className(437));
    classes.add<Section438>(Section::className(438));
    classes.add<Section439>(Section::className(439));
    classes.add<Section440>(Section::className(440));
    classes.add<Section441>(Section::className(441));
    classes.add<Section442>(Section::className(442));
    classes.add<Section443>(Section::className(443));
    classes.add<Section444>(Section::className(444));
    // End of the range. A new section for this day needs its include at the top and its own add
    // line here.
    classes.add<Section445>(Section::className(445));
}

}  // namespace tavro
