/*
 * Decides where the story goes after each step and writes the play record along the way. The
 * caller asks successor before a page advance and afterLastPage once the pages are used up; in a
 * replay both draw on the ending's list instead. The record must still stand at the current
 * section when afterLastPage is asked, because the bad end and the section next in order are
 * worked out from its number.
 */
#include "engine/StoryFlow.h"

#include "engine/EndPro.h"
#include "engine/PlayRecord.h"
#include "engine/SectionPro.h"

namespace tavro {

StoryFlow::StoryFlow(PlayRecord& record) : record_(record) {}

void StoryFlow::startReplay(int endNo) {
    replay_ = true;
    playEndNo = endNo;
    playEndCntSct = 0;
}

int StoryFlow::firstReplaySection() const { return EndPro::getSectionNo(playEndNo, 0); }

// Counts up before reading, so the first call after startReplay gives entry 1; entry 0 belongs to
// firstReplaySection. Each call uses up an entry.
int StoryFlow::nextReplaySection() {
    ++playEndCntSct;
    return EndPro::getSectionNo(playEndNo, playEndCntSct);
}

StoryFlow::Next StoryFlow::fromReplayList() {
    const int listed = nextReplaySection();
    if (listed == -1) return {Next::Kind::ReplayEnd};
    return {Next::Kind::Section, listed};
}

StoryFlow::Next StoryFlow::successor(int named) {
    // Tested before the replay, so a replayed section also plays through its own pages first.
    if (named == -1) return {Next::Kind::Page};
    if (replay_) return fromReplayList();
    return {Next::Kind::Section, named};
}

StoryFlow::Next StoryFlow::afterLastPage(const LastPage& last) {
    if (replay_) return fromReplayList();
    if (last.end) return {Next::Kind::Ending, last.endNo};
    if (last.badEnd) return {Next::Kind::BadEnd, EndPro::getBadEndNo(record_.sectionNo())};
    if (last.chapterEnd) return {Next::Kind::ChapterEnd};
    return {Next::Kind::InOrder, record_.sectionNo() + 1};
}

// A run passes through AT_OUT, AT_IN and AT_LEFT: entering gives Start, leaving gives Fail, and
// the next step off the bad-end root returns to AT_OUT without a banner. A timeout outranks the
// bad-end root, which otherwise silences Fail.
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

void StoryFlow::placeAt(int sctNo) { record_.setSectionNo(sctNo); }

void StoryFlow::visited(int sctNo) { record_.saveSecInFlg(sctNo); }

void StoryFlow::recordResume() {
    if (!replay_) record_.savePlayData(record_.sequenceNo());
}

// From position 10, two sections inside a run count to 11 and 12 unsaved; the next one outside is
// written at 13.
bool StoryFlow::recordEntry(bool inRun) {
    if (replay_) return false;
    record_.setSequenceNo(record_.sequenceNo() + 1);
    if (inRun) return false;
    record_.saveSequenceNo();
    record_.savePlayData(record_.sequenceNo());
    return true;
}

bool StoryFlow::recordChapterEnd() {
    // Raised first, since the lookup below needs the new chapter's number.
    record_.setChapterNo(record_.chapterNo() + 1);
    record_.setSectionNo(SectionPro::getSectionNo(record_.chapterNo(), 0));
    if (replay_) return false;
    record_.setSequenceNo(record_.sequenceNo() + 1);
    record_.saveSequenceNo();
    record_.savePlayData(record_.sequenceNo());
    return true;
}

bool StoryFlow::recordEnding(int endNo) { return !replay_ && record_.saveEndClear(endNo); }

void StoryFlow::recordBadEnd(int badEndNo) {
    if (!replay_) record_.saveBadEndClear(badEndNo);
}

int StoryFlow::seqNo(int secNo) const { return getSeqNo(record_.sequenceArray(), secNo); }

// 608 is cut out of the run around it: 607 and 609 give 6, 608 gives 0.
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

// The first match wins if a section is held twice.
int StoryFlow::getSeqNo(const std::vector<int>& sequenceArray, int secNo) {
    for (size_t i = 0; i < sequenceArray.size(); ++i)
        if (sequenceArray[i] == secNo) return int(i);
    return -1;
}

}  // namespace tavro
