/*
 * Reduces story sections to short values that a test can compare, and checks them against expected
 * ones. Sections are created by number through SectionClasses and their pages walked in order,
 * giving strings, lists of frames, sets of page numbers, or maps keyed by section and page.
 * Mismatches are reported through gtest into the calling test. A number without a class is a
 * failure in checkStaging, but cuesOf and commitsOf skip it, so their ranges may have gaps.
 * expectStrikes reads the question table instead of sections.
 */
#include "story/CueSheet.h"

#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"
#include "events/QuestionTable.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tavro::test {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

// Reads comma-separated runs: "3×2, 5-7, 9" gives 3, 3, 5, 6, 7, 9. An empty string gives an empty
// list, a range that runs downwards adds nothing, and a run without a number makes stoi throw.
// Frame numbers can't be negative here, as a minus sign is read as a range.
std::vector<int> expandFrames(const std::string& frames) {
    static const std::string times = "×";
    std::vector<int> out;
    std::stringstream in(frames);
    std::string run;
    while (std::getline(in, run, ',')) {
        run = trim(run);
        if (auto x = run.find(times); x != std::string::npos) {
            const int frame = std::stoi(run.substr(0, x));
            const int count = std::stoi(run.substr(x + times.size()));
            out.insert(out.end(), size_t(count), frame);
        } else if (auto dash = run.find('-'); dash != std::string::npos) {
            for (int f = std::stoi(run.substr(0, dash)); f <= std::stoi(run.substr(dash + 1)); ++f) out.push_back(f);
        } else {
            out.push_back(std::stoi(run));
        }
    }
    return out;
}

// Gives one letter per page, in page order: '-' for no text, 'n' for text without a speaker, 'P',
// 'K' and 'G' for three exact names, 'x' for another name. Text is tested first, so a speaker on a
// page without text still gives '-'.
std::string linesOf(const Section& section) {
    std::string out;
    for (const Page& p : section.pageVector) {
        if (p.serifText.empty()) out += '-';
        else if (p.serifCharaName.empty()) out += 'n';
        else if (p.serifCharaName == "[俺]") out += 'P';
        else if (p.serifCharaName == "[カノジョ]") out += 'K';
        else if (p.serifCharaName == "[ギャル]") out += 'G';
        else out += 'x';
    }
    return out;
}

std::vector<int> framesOf(const Section& section) {
    std::vector<int> out;
    for (const Page& p : section.pageVector) out.push_back(p.frameNo);
    return out;
}

namespace {

std::set<int> pagesWhere(const Section& s, bool (*test)(const Page&)) {
    std::set<int> out;
    for (const Page& p : s.pageVector)
        if (test(p)) out.insert(p.pageNo);
    return out;
}

}  // namespace

void checkClipFrames(const SectionClasses& classes, Main& main, const std::map<int, int>& lastFrames) {
    AssetLibrary& assets = main.runtime().assets();
    for (auto [n, last] : lastFrames) {
        const std::string symbol = Section::className(n);
        ASSERT_EQ(assets.kind(symbol), AssetLibrary::Kind::Clip) << symbol;
        EXPECT_EQ(assets.clipInit(symbol).def->totalFrames, last) << symbol;
        const std::vector<int> frames = framesOf(*classes.create(symbol, main, nullptr, 0));
        // The highest frame among the pages must be the clip's last frame too. max_element is
        // dereferenced, so the section needs at least one page.
        EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), last) << symbol;
    }
}

std::set<int> checkStaging(const SectionClasses& classes, Main& main, const std::vector<Staging>& rows) {
    std::set<int> seen;
    for (const Staging& row : rows) {
        const CueSheet& c = row.sheet;
        SCOPED_TRACE("Section" + std::to_string(c.sectionNo));
        seen.insert(c.sectionNo);
        auto s = classes.create(Section::className(c.sectionNo), main, nullptr, 0);
        if (!s) {
            ADD_FAILURE() << "no class";
            continue;
        }
        // A wrong page count ends this row, because the choice page below is used as an index into
        // the pages. ASSERT is no option in a function that returns a value.
        if (int(s->pageVector.size()) != c.pages) {
            ADD_FAILURE() << "pages: " << s->pageVector.size() << " instead of " << c.pages;
            continue;
        }
        EXPECT_EQ(framesOf(*s), expandFrames(c.frames));
        EXPECT_EQ(linesOf(*s), c.lines);
        EXPECT_EQ(s->getSelectPageNo(), c.choicePage);
        if (c.choicePage >= 0) {
            const Page& choice = s->pageVector[size_t(c.choicePage)];
            EXPECT_EQ(choice.selectType, c.choiceType);
            // The type decides where the number is kept: itemQNo for IQ, questionNo for the
            // others, and none for TP, which must have two texts instead.
            if (c.choiceType == IQ) {
                EXPECT_EQ(choice.itemQNo, c.choiceNo);
            } else if (c.choiceType != TP) {
                EXPECT_EQ(choice.questionNo, c.choiceNo);
            }
            if (c.choiceType == TP) {
                EXPECT_FALSE(choice.tpTextVector[0].empty() || choice.tpTextVector[1].empty());
            }
        }
        EXPECT_EQ(pagesWhere(*s, [](const Page& p) { return p.sleepTime > 0; }), row.pauses);
        EXPECT_EQ(pagesWhere(*s, [](const Page& p) { return p.fadeFlg == 1; }), row.fades);
        EXPECT_EQ(pagesWhere(*s, [](const Page& p) { return p.fakeLoadFlg == 1; }), row.adBreaks);
        EXPECT_EQ(pagesWhere(*s, [](const Page& p) { return p.getClearCharaPNo() > 0; }), row.commits);
        EXPECT_EQ(s->chapEndFlg, row.chapEnd);
        EXPECT_EQ(s->badEndFlg, row.badEnd);
        EXPECT_EQ(s->badEndContinueSectionNo, row.continueAt);
        EXPECT_EQ(s->badEndRootFlg, row.badEndRoot);
        EXPECT_EQ(s->endFlg, row.endNo >= 0 ? 1 : 0);
        if (row.endNo >= 0) {
            EXPECT_EQ(s->endNo, row.endNo);
        }
    }
    return seen;
}

PageCues cuesOf(const SectionClasses& classes, Main& main, int from, int to) {
    PageCues c;
    for (int n = from; n <= to; ++n) {
        auto s = classes.create(Section::className(n), main, nullptr, 0);
        if (!s) continue;
        for (const Page& p : s->pageVector) {
            const PagePlace at{n, p.pageNo};
            if (p.bgmNo >= 0) c.music[at] = {p.bgmNo, p.bgmFadeFlg};
            if (!p.sePlayName.empty()) c.sounds[at] = p.sePlayName;
            // A looping effect goes into sounds as well, so the expected cues must list it in both
            // maps.
            if (!p.sePlayName.empty() && p.seLoopFlg) c.loops[at] = p.sePlayName;
            if (!p.seStopName.empty()) c.stops[at] = p.seStopName;
            if (p.vibFlg == 1) c.shakes[at] = {p.vibLevel, p.vibTime};
            if (p.sleepTime > 0) c.pauses[at] = p.sleepTime;
        }
    }
    return c;
}

namespace {

std::string charaLetter(int n) { return n == Main::CHARA_NO_KANO ? "K" : n == Main::CHARA_NO_GAL ? "G" : " "; }

}  // namespace

// Writes codes as page:code, separated by spaces, several for one page if need be, in the order of
// the tests below. Page 4 with limeOpenFlg set and a limeSerif for CHARA_NO_KANO with limeOreFlg
// clear gives "4:o 4:<K". A page with nothing to report adds nothing.
std::string messengerOf(const Section& s) {
    std::string out;
    for (const Page& p : s.pageVector) {
        auto add = [&](const std::string& t) { out += (out.empty() ? "" : " ") + std::to_string(p.pageNo) + ":" + t; };
        const std::string who = charaLetter(p.limeCharaNo);
        if (p.limeToList) add("l");
        if (p.limeToPhone) add("p" + who);
        if (p.limeOpenFlg) add("o");
        if (p.limeCloseFlg) add("c");
        if (p.limeToTalk) add("t" + who);
        if (!p.limeSerif.empty()) add((p.limeOreFlg ? ">" : "<") + who);
        if (p.limeKidokuFlg) add("r" + charaLetter(p.limeKidokuCharaNo));
        if (p.limeSSFlg) add("ss");
        switch (p.limePhoneStat) {
            case 1: add("call"); break;
            case 2: add("talk"); break;
            case 3: add(p.limePhone_oreActionFlg ? "end*" : "end"); break;
            case 4: add("ring"); break;
            default: break;
        }
    }
    return out;
}

std::map<PagePlace, char> commitsOf(const SectionClasses& classes, Main& main, int from, int to) {
    std::map<PagePlace, char> out;
    for (int n = from; n <= to; ++n) {
        auto s = classes.create(Section::className(n), main, nullptr, 0);
        if (!s) continue;
        // A positive number that is neither of the two characters is still recorded, as a space.
        for (const Page& p : s->pageVector)
            if (p.getClearCharaPNo() > 0) out[{n, p.pageNo}] = charaLetter(p.getClearCharaPNo())[0];
    }
    return out;
}

// chainAnswers holds, per question, the index of the answer that earns a strike: {1, 0} expects 0,
// 1 for the first question and 1, 0 for the second. A missing value counts as 0. An entry of -1
// matches neither index and so expects no strike.
void expectStrikes(Main& main, int chapterNo, const std::vector<int>& chainAnswers) {
    QuestionTable table(main);
    EXPECT_EQ(table.getLimQNum(chapterNo), int(chainAnswers.size()));
    for (size_t q = 0; q < chainAnswers.size(); ++q) {
        SCOPED_TRACE("LQ" + std::to_string(q));
        const auto* answers = table.getLimQAnsArray(chapterNo, int(q));
        const auto* strikes = table.getLimQPointArray(chapterNo, int(q));
        ASSERT_TRUE(answers && strikes);
        EXPECT_EQ(answers->size(), 2u);
        ASSERT_EQ(strikes->size(), 2u);
        for (size_t a = 0; a < 2; ++a)
            EXPECT_EQ(strikes->at(a).value_or(0), a == size_t(chainAnswers[q]) ? 1 : 0) << "answer " << a;
    }
}

// The maps are compared one by one, so a failure names the kind of cue and the others are still
// checked.
void expectCues(const PageCues& got, const PageCues& want) {
    EXPECT_EQ(got.music, want.music) << "music";
    EXPECT_EQ(got.sounds, want.sounds) << "effects";
    EXPECT_EQ(got.loops, want.loops) << "looping effects";
    EXPECT_EQ(got.stops, want.stops) << "effects stopped";
    EXPECT_EQ(got.shakes, want.shakes) << "shakes";
    EXPECT_EQ(got.pauses, want.pauses) << "pauses";
}

}  // namespace tavro::test
