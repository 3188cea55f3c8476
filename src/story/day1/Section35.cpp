#include "story/day1/Section35.h"

#include "shell/FlagManager.h"

namespace tavro {

Section35::Section35(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 35) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1);
    page().frame(1).serif("那天夜里，我留在了她的房间。");
    page().frame(2).serif("她睡得很沉，手里还紧紧攥着手机。");
    page().frame(3).fade();
    page().frame(5);
    page().frame(6).serif(KANO, "……早上好。你真的留下来了呀。");
    page().frame(7).serif("她笑了。那笑容，和昨天早上一模一样。");
    chapEndFlg = 1;
}

// Day 2 opens differently when day 1 ended here: the flag is written before the first page.
void Section35::_start() {
    flagManager->setObjStat("Section35", 1);
    StorySection::_start();
}

}  // namespace tavro
