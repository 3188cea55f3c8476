/*
 * This fills the caller's SectionClasses with the day 6 sections, pairing each class from 500 to
 * 536 with the name that Section::className gives for its number. It keeps no state of its own. A
 * new section needs two entries here, the include that defines the class and the add call that
 * registers it.
 */
#include "story/day6/Day6Classes.h"

#include "story/day6/Section500.h"
#include "story/day6/Section501.h"
#include "story/day6/Section502.h"
#include "story/day6/Section503.h"
#include "story/day6/Section504.h"
#include "story/day6/Section505.h"
#include "story/day6/Section506.h"
#include "story/day6/Section507.h"
#include "story/day6/Section508.h"
#include "story/day6/Section509.h"
#include "story/day6/Section510.h"
#include "story/day6/Section511.h"
#include "story/day6/Section512.h"
#include "story/day6/Section513.h"
#include "story/day6/Section514.h"
#include "story/day6/Section515.h"
#include "story/day6/Section516.h"
#include "story/day6/Section517.h"
#include "story/day6/Section518.h"
#include "story/day6/Section519.h"
#include "story/day6/Section520.h"
#include "story/day6/Section521.h"
#include "story/day6/Section522.h"
#include "story/day6/Section523.h"
#include "story/day6/Section524.h"
#include "story/day6/Section525.h"
#include "story/day6/Section526.h"
#include "story/day6/Section527.h"
#include "story/day6/Section528.h"
#include "story/day6/Section529.h"
#include "story/day6/Section530.h"
#include "story/day6/Section531.h"
#include "story/day6/Section532.h"
#include "story/day6/Section533.h"
#include "story/day6/Section534.h"
#include "story/day6/Section535.h"
#include "story/day6/Section536.h"

namespace tavro {

// 507 and 514 are registered too: no graph row leads to them, but their records still exist.
void Day6Classes::registerAll(SectionClasses& classes) {
    // The number is written twice, once in the type and once in the argument, and the compiler
    // does not compare them. For example, add<Section501> with className(502) would still compile
    // and file the class under the wrong name.
    classes.add<Section500>(Section::className(500));
    classes.add<Section501>(Section::className(501));
    classes.add<Section502>(Section::className(502));
    classes.add<Section503>(Section::className(503));
    classes.add<Section504>(Section::className(504));
    classes.add<Section505>(Section::className(505));
    classes.add<Section506>(Section::className(506));
    // Section507 is registered like its neighbours, so the run of numbers has no gap at this
    // point.
    classes.add<Section507>(Section::className(507));
    classes.add<Section508>(Section::className(508));
    classes.add<Section509>(Section::className(509));
    classes.add<Section510>(Section::className(510));
    classes.add<Section511>(Section::className(511));
    classes.add<Section512>(Section::className(512));
    classes.add<Section513>(Section::className(513));
    // The same holds for Section514; leaving it out would remove the one entry this function makes
    // for its name.
    classes.add<Section514>(Section::className(514));
    classes.add<Section515>(Section::className(515));
    classes.add<Section516>(Section::className(516));
    classes.add<Section517>(Section::className(517));
    classes.add<Section518>(Section::className(518));
    classes.add<Section519>(Section::className(519));
    classes.add<Section520>(Section::className(520));
    classes.add<Section521>(Section::className(521));
    classes.add<Section522>(Section::className(522));
    classes.add<Section523>(Section::className(523));
    classes.add<Section524>(Section::className(524));
    classes.add<Section525>(Section::className(525));
    classes.add<Section526>(Section::className(526));
    classes.add<Section527>(Section::className(527));
    classes.add<Section528>(Section::className(528));
    classes.add<Section529>(Section::className(529));
    classes.add<Section530>(Section::className(530));
    classes.add<Section531>(Section::className(531));
    classes.add<Section532>(Section::className(532));
    classes.add<Section533>(Section::className(533));
    classes.add<Section534>(Section::className(534));
    classes.add<Section535>(Section::className(535));
    // The last of 37 entries, since 500 to 536 inclusive is 536 - 500 + 1. A higher section number
    // would continue the list from here.
    classes.add<Section536>(Section::className(536));
}

}  // namespace tavro
