/*
 * Lets her off with his apology while the doubt stays; the last page is plain dialogue, with no
 * question or fade.
 */
#include "story/day1/Section16.h"

namespace tavro {

Section16::Section16(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 16) {
    page().frame(1).sleep(0.5).setBGM(3, 1);
    page().frame(2).serif(P, "……抱歉，是我太敏感了。");
    page().frame(2).serif("她明显松了一口气，重新挽住了我的手。");
    page().frame(2).serif("可扎在我心里的那根刺，并没有拔掉。");
    page().frame(2).serif(P, "走吧，我送你回家。");
}

}  // namespace tavro
