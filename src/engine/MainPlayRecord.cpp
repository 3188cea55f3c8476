/*
 * Forwards the play record to the context it was built with and keeps no copy of its own. The
 * number setters write straight into the context's state, so the getters see a change at once.
 */
#include "engine/MainPlayRecord.h"

#include "shell/Main.h"

namespace tavro {

int MainPlayRecord::chapterNo() const { return main_.state().chapterNo; }

int MainPlayRecord::sectionNo() const { return main_.state().sectionNo; }

int MainPlayRecord::sequenceNo() const { return main_.state().sequenceNo; }

// A reference into the context's state, not a snapshot: later changes to the list show through it.
const std::vector<int>& MainPlayRecord::sequenceArray() const { return main_.state().sequenceArray; }

// Changes the state only; saving takes a separate call.
void MainPlayRecord::setChapterNo(int chapterNo) { main_.state().chapterNo = chapterNo; }

void MainPlayRecord::setSectionNo(int sectionNo) { main_.state().sectionNo = sectionNo; }

void MainPlayRecord::setSequenceNo(int sequenceNo) { main_.state().sequenceNo = sequenceNo; }

void MainPlayRecord::saveSequenceNo() { main_.saveSequenceNo(); }

bool MainPlayRecord::savePlayData(int seq) { return main_.savePlayData(seq); }

bool MainPlayRecord::saveSecInFlg(int secNo) { return main_.saveSecInFlg(secNo); }

bool MainPlayRecord::saveEndClear(int endNo) { return main_.saveEndClear(endNo); }

bool MainPlayRecord::saveBadEndClear(int badEndNo) { return main_.saveBadEndClear(badEndNo); }

}  // namespace tavro
