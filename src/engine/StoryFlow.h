#pragma once
// The story's way from section to section, without any display: the list a replay follows, the
// state of an interrogation run and the banner its end shows, the day a late section belongs to,
// and where a section stands in the play record. The game scene asks it and shows the result;
// tests drive it on its own.
#include <vector>

namespace tavro {

class StoryFlow {
public:
    // atTimeFlg: outside a run, inside one, or just out of one (until a section off the bad-end root).
    static constexpr int AT_OUT = 0;
    static constexpr int AT_IN = 1;
    static constexpr int AT_LEFT = 2;
    // What a step of the interrogation state asks the scene to show.
    enum class Banner { None, Start, Timeout, Fail };

    // A replay plays the list of the ending endNo from its first entry.
    void startReplay(int endNo);
    int firstReplaySection() const;
    // The replay's next entry; -1 past the end of its list.
    int nextReplaySection();

    // Steps the run's state as the story leaves a section: whether that section lies in a run,
    // and whether it is on the root of a bad end.
    Banner stepInterrogation(bool at, bool badRoot);

    // The day card a late section shows (6, 7, or 0 for none); -1 for the sections that keep theirs.
    static int getDayNo(int sctNo);
    // The position at which the play record holds the section; -1 when it holds it nowhere.
    static int getSeqNo(const std::vector<int>& sequenceArray, int secNo);

    int playEndNo = 0;
    int playEndCntSct = 0;
    int atTimeFlg = AT_OUT;
    int timeOutFlg = 0;  // the run's timed question ran out
};

}  // namespace tavro
