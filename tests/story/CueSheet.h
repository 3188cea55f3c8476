#pragma once
// A section's cue sheet in the writers' shorthand, and what a built section gives for it:
//   frames: "1×4, 2, 3-5" is frame 1 on four pages, frame 2 on one, frames 3, 4, 5 on one each;
//   lines:  one letter a page: '-' no line, 'n' narration, 'P' the player, 'K' the girlfriend,
//           'G' the gal, 'x' anyone else.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Page.h"
#include "engine/Section.h"

namespace tavro::test {

struct CueSheet {
    int sectionNo;
    int pages;
    const char* frames;
    const char* lines;
    int choicePage;  // -1: none
    int choiceType;  // Page::SELECT_TYPE_*
    int choiceNo;    // question, timed question or item question number; -1 for a turning point
};

constexpr int Q = Page::SELECT_TYPE_QUESTION, LQ = Page::SELECT_TYPE_LIMITQ, TP = Page::SELECT_TYPE_TP;
constexpr int IQ = Page::SELECT_TYPE_ITEM;
constexpr int NONE = Page::SELECT_TYPE_NONE;

// A cue sheet with the pages that pause, fade, break for an ad and commit the gauges, and the
// section's own flags.
struct Staging {
    CueSheet sheet;
    std::set<int> pauses, fades, adBreaks, commits;
    int chapEnd = 0, badEnd = 0, continueAt = -1, badEndRoot = 0;
    int endNo = -1;  // the ending the section's last page opens; -1 for none
};

// Builds every section of the rows as a preview and checks it against its row (gtest
// expectations); gives the section numbers checked.
std::set<int> checkStaging(const SectionClasses& classes, Main& main, const std::vector<Staging>& rows);

std::vector<int> expandFrames(const std::string& frames);
std::string linesOf(const Section& section);
std::vector<int> framesOf(const Section& section);

// What pages do to the music, the effects, the screen and the clock, by section and page.
using PagePlace = std::pair<int, int>;
struct PageCues {
    std::map<PagePlace, std::pair<int, int>> music;           // track, fade flag
    std::map<PagePlace, std::string> sounds, loops, stops;    // effect started, of those looping, stopped
    std::map<PagePlace, std::pair<unsigned, double>> shakes;  // level, seconds
    std::map<PagePlace, double> pauses;                       // seconds
};
// The cues of every page of the sections from..to that exist (built as previews).
PageCues cuesOf(const SectionClasses& classes, Main& main, int from, int to);
// One expectation a kind of cue.
void expectCues(const PageCues& got, const PageCues& want);

// The messenger commands of a section, page by page in the order a page applies them:
// "l" list page, "pK" call page, "o" open, "c" close, "tK"/"tG" talk page, ">K"/">G" the
// player's message ("> " to the chat on show), "<K"/"<G" a message in, "rK"/"rG" read mark,
// "ss" screenshot, and the call states "ring" (she calls), "call" (he calls), "talk", "end"
// (hung up on him: the tone sounds) and "end*" (he hangs up: no tone). Empty when none.
std::string messengerOf(const Section& section);
// The character each commit page of the sections from..to names.
std::map<PagePlace, char> commitsOf(const SectionClasses& classes, Main& main, int from, int to);
// Each timed question of the chapter has two answers, and only the answer that carries the run
// on (chainAnswers[row]) strikes the interrogation gauge, so a won run empties it; the table
// holds exactly that many rows (gtest expectations).
void expectStrikes(Main& main, int chapterNo, const std::vector<int>& chainAnswers);

// Each section's picture clip is in the library and has exactly the frames its pages reach, the
// last being the one given for it (gtest expectations).
void checkClipFrames(const SectionClasses& classes, Main& main, const std::map<int, int>& lastFrames);

}  // namespace tavro::test
