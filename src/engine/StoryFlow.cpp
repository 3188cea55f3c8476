#include "engine/StoryFlow.h"

#include "engine/EndPro.h"

namespace tavro {

void StoryFlow::startReplay(int endNo) {
    playEndNo = endNo;
    playEndCntSct = 0;
}

int StoryFlow::firstReplaySection() const { return EndPro::getSectionNo(playEndNo, 0); }

int StoryFlow::nextReplaySection() {
    ++playEndCntSct;
    return EndPro::getSectionNo(playEndNo, playEndCntSct);
}

StoryFlow::Banner StoryFlow::stepInterrogation(bool at, bool badRoot) {
    if (atTimeFlg == AT_LEFT) {
        if (!badRoot) atTimeFlg = AT_OUT;
        return Banner::None;
    }
    if (atTimeFlg == AT_OUT && at) {
        atTimeFlg = AT_IN;
        return Banner::Start;
    }
    if (atTimeFlg == AT_IN && !at) {
        atTimeFlg = AT_LEFT;
        if (timeOutFlg == 1) return Banner::Timeout;
        return badRoot ? Banner::None : Banner::Fail;
    }
    return Banner::None;
}

int StoryFlow::getDayNo(int n) {
    if ((n >= 600 && n <= 607) || (n >= 609 && n <= 620) || n == 800 || n == 801 || (n >= 1000 && n <= 1003) ||
        n == 1300)
        return 6;
    if (n >= 1202 && n <= 1206) return 7;
    if (n == 608 || (n >= 700 && n <= 704) || n == 900 || n == 1100 || n == 1101 || n == 1200 || n == 1201 ||
        n == 1207)
        return 0;
    return -1;
}

int StoryFlow::getSeqNo(const std::vector<int>& sequenceArray, int secNo) {
    for (size_t i = 0; i < sequenceArray.size(); ++i)
        if (sequenceArray[i] == secNo) return int(i);
    return -1;
}

}  // namespace tavro
