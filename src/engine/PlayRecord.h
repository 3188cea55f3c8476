#pragma once
// The part of the saved game that the story's flow reads and writes as it goes from section to
// section: where the story stands (chapter, section), the play record (the section held at each
// position, and the position reached), the sections visited and the endings cleared. The game
// scene hands the flow one over the saved game; tests hand it one of their own.
#include <vector>

namespace tavro {

class PlayRecord {
public:
    virtual ~PlayRecord() = default;

    virtual int chapterNo() const = 0;
    virtual int sectionNo() const = 0;
    virtual int sequenceNo() const = 0;
    // The section held at each position of the record; -1 where none is.
    virtual const std::vector<int>& sequenceArray() const = 0;

    // Where the story stands and the position it has reached, in memory; the writes below store them.
    virtual void setChapterNo(int chapterNo) = 0;
    virtual void setSectionNo(int sectionNo) = 0;
    virtual void setSequenceNo(int sequenceNo) = 0;

    // Stores the position reached.
    virtual void saveSequenceNo() = 0;
    // Puts the current section at position seq, with the snapshot a later start resumes from.
    virtual bool savePlayData(int seq) = 0;
    // Marks the section visited.
    virtual bool saveSecInFlg(int secNo) = 0;
    // Marks an ending, or a bad end, cleared; true only the first time.
    virtual bool saveEndClear(int endNo) = 0;
    virtual bool saveBadEndClear(int badEndNo) = 0;
};

}  // namespace tavro
