#pragma once
// The story's way from section to section, without any display: what comes after the current
// section (the next section, an ending, a bad end, the chapter's end, the end of a replay), the
// list a replay follows, the state of an interrogation run and the banner its end shows, the day
// a late section belongs to, and the play record it writes on the way. The game scene asks it and
// shows the result; tests drive it on its own, over a record of their own.
#include <vector>

namespace tavro {

class PlayRecord;

class StoryFlow {
public:
    // atTimeFlg: outside a run, inside one, or just out of one (until a section off the bad-end root).
    static constexpr int AT_OUT = 0;
    static constexpr int AT_IN = 1;
    static constexpr int AT_LEFT = 2;
    // What a step of the interrogation state asks the scene to show.
    enum class Banner { None, Start, Timeout, Fail };

    // Where the story goes from a step of the current section.
    struct Next {
        enum class Kind {
            Page,        // the section's own next page
            Section,     // the section no, named by the current one or by a replay's list
            InOrder,     // the section numbered after the current one, which named none
            Ending,      // the ending no
            BadEnd,      // the bad end no
            ChapterEnd,  // the chapter is over
            ReplayEnd,   // the replay's list is over
        };
        Kind kind = Kind::Page;
        int no = -1;

        bool operator==(const Next&) const = default;
    };
    // What a section's last page is, for the step after it.
    struct LastPage {
        bool end = false;  // an ending: endNo
        int endNo = 0;
        bool badEnd = false;
        bool chapterEnd = false;
    };

    explicit StoryFlow(PlayRecord& record);

    // A replay plays the list of the ending endNo from its first entry.
    void startReplay(int endNo);
    bool replaying() const { return replay_; }
    int firstReplaySection() const;
    // The replay's next entry; -1 past the end of its list.
    int nextReplaySection();

    // Before the page advance, with the successor the section names for its current page (-1
    // for none): in play a named successor is entered, and without one the page advances. A
    // replay follows its own list and never leaves it: whatever successor a section names, the
    // list's next entry is played instead, and past the list's end the replay is over.
    Next successor(int named);
    // After the section's last page, which named no successor: in play its ending, its bad end,
    // the chapter's end, or else the section numbered next; in a replay, the list again.
    Next afterLastPage(const LastPage& last);

    // Steps the run's state as the story leaves a section: whether that section lies in a run,
    // and whether it is on the root of a bad end.
    Banner stepInterrogation(bool at, bool badRoot);

    // The play record as the story moves. A section being put in place is where the story
    // stands from then on; once built it is visited.
    void placeAt(int sctNo);
    void visited(int sctNo);
    // A scene starting in play puts its section at the position it resumes.
    void recordResume();
    // A section entered in play takes the next position; one inside an interrogation run is
    // counted but not written, so a new scene never resumes inside a run. Nothing in a replay.
    // True when written.
    bool recordEntry(bool inRun);
    // The chapter's end: the story stands at the next chapter's first section, which in play
    // takes the next position. True when written.
    bool recordChapterEnd();
    // An ending or a bad end reached in play is cleared; recordEnding is true the first time.
    bool recordEnding(int endNo);
    void recordBadEnd(int badEndNo);
    // The position at which the record holds the section; -1 when it holds it nowhere.
    int seqNo(int secNo) const;

    // The day card a late section shows (6, 7, or 0 for none); -1 for the sections that keep theirs.
    static int getDayNo(int sctNo);
    // The position at which the play record holds the section; -1 when it holds it nowhere.
    static int getSeqNo(const std::vector<int>& sequenceArray, int secNo);

    int playEndNo = 0;
    int playEndCntSct = 0;
    int atTimeFlg = AT_OUT;
    int timeOutFlg = 0;  // the run's timed question ran out

private:
    Next fromReplayList();

    PlayRecord& record_;
    bool replay_ = false;
};

}  // namespace tavro
