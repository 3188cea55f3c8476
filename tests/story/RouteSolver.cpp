/*
 * Searches the story for the answers that take a new game to each ending it can reach, asking the
 * section objects themselves where they lead. solve() runs once: it collects the detours into bad
 * ends, then explores breadth first from one choice section to the next, storing for each packed
 * state the parent it came from. routes() carries each state found at kFork through finale(),
 * picks one per ending, and has route() follow the parents back and walk forward again to write
 * the answers down. The Main passed in has its gauges and flags overwritten throughout, so it
 * should not be one that is being played.
 */
#include "story/RouteSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/EndPro.h"
#include "engine/Page.h"
#include "engine/SectionPro.h"
#include "events/ItemPro.h"
#include "events/QuestionTable.h"
#include "shell/FlagManager.h"
#include "shell/Main.h"
#include "story/StoryDriver.h"
#include "support/RestoreWith.h"

namespace tavro::test {

namespace {

// The search stops at this section: walk() returns it even if it has no choice, solve() does not
// expand it, and finale() takes over from there.
constexpr int kFork = 1300;
// Marks a way out that needs no answer. It has to differ from every answer index and from
// StoryDriver::TIMEOUT, because a token equal to it is left out of the recorded answers.
constexpr int kNoToken = -100;
// The two story flags that forks read: the prologue's answer (read by section 1) and the flag
// that section 35 writes when it starts (read by section 100).
constexpr int kPrologueSection = 0;
constexpr int kFlagWritingSection = 35;

// The item each question of the final interrogation asks for.
int rightItem(int sectionNo) {
    // The 0 for other sections is never among the held items, since only item numbers above 0 are
    // collected, so finale() treats such a question as one it cannot meet.
    switch (sectionNo) {
        case 601: return ItemPro::ITEM_SS;
        case 602: return ItemPro::ITEM_IDCARD;
        case 603: return ItemPro::ITEM_SOCKS;
        case 604: return ItemPro::ITEM_GOMI;
        case 605: return ItemPro::ITEM_KOBAKO;
        default: return 0;
    }
}

// Everything the search remembers about a game in progress: two gauges, the points waiting to be
// added to them, two flags and the bad ends taken. Anything new that can change where a section
// leads has to be added here and in pack() and unpack(), or different situations would merge into
// one node.
struct State {
    int k = 0, g = 0, pk = 0, pg = 0;
    int flag0 = 0, flag35 = 0;
    int badEnds = 0;  // a bit for each bad end taken
    // Set for a route that makes each detour into a bad end as it comes to it.
    bool greedy = false;
    bool lowGal = false;  // which of two ways that differ only in the gal gauge is kept
};

// Pending points may be negative, so they are stored shifted by this amount: -3 becomes 509 and 3
// becomes 515, both within 10 bits.
constexpr int kPendingBias = 512;

// Gauges take 7 bits each, so they must stay within 0 to 127: 50 and 99 give 50 + 99 * 128 = 12722
// in the low 14 bits. Bad ends have 12 bits, numbers 0 to 11. Pending points out of range throw
// instead of spilling into a neighbour. Bits 52 and up stay free because solve() puts the section
// number there.
uint64_t pack(const State& s) {
    if (std::abs(s.pk) >= kPendingBias || std::abs(s.pg) >= kPendingBias) throw std::out_of_range("pending points");
    return uint64_t(s.k) | uint64_t(s.g) << 7 | uint64_t(s.pk + kPendingBias) << 14 |
           uint64_t(s.pg + kPendingBias) << 24 | uint64_t(s.flag0 & 7) << 34 | uint64_t(s.flag35 & 1) << 37 |
           uint64_t(s.badEnds & 0xfff) << 38 | uint64_t(s.greedy) << 50 | uint64_t(s.lowGal) << 51;
}

// Shifts and masks must mirror pack() field by field. A shift binds tighter than &, so each line
// shifts first and masks after: 12722 gives back 12722 & 127 = 50 and 12722 >> 7 = 99.
State unpack(uint64_t v) {
    State s;
    s.k = int(v & 127);
    s.g = int(v >> 7 & 127);
    s.pk = int(v >> 14 & 1023) - kPendingBias;
    s.pg = int(v >> 24 & 1023) - kPendingBias;
    s.flag0 = int(v >> 34 & 7);
    s.flag35 = int(v >> 37 & 1);
    s.badEnds = int(v >> 38 & 0xfff);
    s.greedy = (v >> 50 & 1) != 0;
    s.lowGal = (v >> 51 & 1) != 0;
    return s;
}

// Both switches travel inside the state and its key, so the four kinds of search share one queue
// without their nodes mixing.
State newGame(bool greedy, bool lowGal) {
    State s;
    s.k = Main::GAUGE_DEFAULT_ARRAY[0], s.g = Main::GAUGE_DEFAULT_ARRAY[1];
    s.greedy = greedy;
    s.lowGal = lowGal;
    return s;
}

// Clamping happens here and not when points are earned, so the moment of a commit matters. From
// the maximum, +10 committed and then -10 committed ends 10 below it, while both pending together
// cancel out and leave it at the maximum.
void commit(State& s) {
    s.k = std::clamp(s.k + s.pk, Main::GAUGE_MIN, Main::GAUGE_MAX);
    s.g = std::clamp(s.g + s.pg, Main::GAUGE_MIN, Main::GAUGE_MAX);
    s.pk = s.pg = 0;
}

}  // namespace

struct RouteSolver::Impl {
    // The meaning of no follows the kind: a section number for Next, an ending or bad end number
    // for the other two, and -1 for Dead, where the way simply stops.
    struct Leave {
        enum Kind { Next, Ending, BadEnd, Dead } kind = Dead;
        int no = -1;
    };
    // The index is what the section is told was selected, and the token is what the driver is told
    // to answer. They differ for a question that runs out of time, which is index 3 but token
    // TIMEOUT. The two point values are added as pending.
    struct Branch {
        int index, token, kano, gal;
    };
    // The answers that lead from the retry section down into one bad end, and the items gained in
    // the sections on that way.
    struct Detour {
        int badEnd = -1;
        std::vector<int> answers;
        std::vector<int> items;
    };
    struct Info {
        std::shared_ptr<Section> section;
        int chapter = 0;
        int pages = 0;
        // One choice per section is assumed: info() overwrites these fields at each choice page it
        // meets.
        int choicePage = -1, choiceType = Page::SELECT_TYPE_NONE, choiceNo = 0;
        std::vector<int> commitPages;
        std::vector<int> gains;
        std::vector<Branch> branches;
        const std::vector<Detour>* detours = nullptr;
        // Before the epilogue a successor depends only on the branch and the two flags.
        std::array<std::optional<Leave>, 4 * 8 * 2> leaves;
    };
    // A choice section entered in some state is a node; it remembers the node and answer it
    // was reached from (the sections between two choices are walked again when needed).
    struct Parent {
        // A section of -1 marks a node reached straight from a new game; route() stops climbing
        // there.
        int section = -1;
        uint64_t key = 0;
        int token = kNoToken;
    };
    // Where walk() writes what it passes. The search leaves all three null and records nothing;
    // route() points them into its result.
    struct Walk {
        std::vector<int>* sections = nullptr;
        std::vector<int>* answers = nullptr;
        std::vector<int>* badEnds = nullptr;
    };

    Impl(const SectionClasses& c, Main& m) : classes(c), main(m), table(m) {}

    const SectionClasses& classes;
    Main& main;
    QuestionTable table;
    // Held by pointer, so an Info* stays valid while recursive calls to info() make the map grow.
    std::unordered_map<int, std::unique_ptr<Info>> infos;
    std::map<int, std::vector<Detour>> detoursFrom;  // by the section the retry goes back to
    std::unordered_map<int, std::unordered_map<uint64_t, Parent>> nodes;
    bool solved = false;
    // The flag values last written to the FlagManager; -1 makes the first call of setFlags() write
    // both. This holds only while nothing else changes these two flags in the same Main.
    int lastFlag0 = -1, lastFlag35 = -1;

    // Loads a section on first use. A number without a class is stored as well, so it is tried
    // once and gives null on each call.
    Info* info(int n) {
        auto it = infos.find(n);
        if (it != infos.end()) return it->second.get();
        auto in = std::make_unique<Info>();
        in->section = classes.create(Section::className(n), main, nullptr, 0);
        if (in->section) {
            Section& s = *in->section;
            in->chapter = SectionPro::getChapterNo(n);
            in->pages = int(s.pageVector.size());
            for (const Page& p : s.pageVector) {
                if (p.selectType != Page::SELECT_TYPE_NONE) {
                    in->choicePage = p.pageNo, in->choiceType = p.selectType;
                    in->choiceNo = p.selectType == Page::SELECT_TYPE_ITEM ? p.itemQNo : p.questionNo;
                }
                if (p.getClearCharaPNo() > 0) in->commitPages.push_back(p.pageNo);
                if (p.itemNo_get > 0) in->gains.push_back(p.itemNo_get);
            }
            // The section is asked for its successor without being played, so its row is set by
            // hand and its page is moved to the last one. A fork may answer only there, as 1003
            // gives -1 on any earlier page the tests try. An empty section stays on page 0.
            const SectionPro::Row* row = SectionPro::getNextSecNoArray(n);
            s.hasNextSecNoArray = row != nullptr;
            s.nextSecNoArray = row ? *row : std::vector<int>{};
            s.nowPageNo = std::max(0, in->pages - 1);
            // Must come after the loop over the pages, since it reads the chapter and the choice
            // found there.
            in->branches = branches(*in);
        }
        Info* out = in.get();
        infos[n] = std::move(in);
        return out->section ? out : nullptr;
    }

    void setFlags(const State& s) {
        if (s.flag0 != lastFlag0) main.flagManager()->setObjStat(Section::className(kPrologueSection), lastFlag0 = s.flag0);
        if (s.flag35 != lastFlag35)
            main.flagManager()->setObjStat(Section::className(kFlagWritingSection), lastFlag35 = s.flag35);
    }

    // What leaving the section's last page with this branch does, asked of the section itself.
    Leave leave(Info& in, int sectionNo, int branch, const State& s) {
        // The gauges are not part of the slot, so the result may be kept only where they cannot
        // alter it. From chapter 7 or kFork on, the section is asked anew each time.
        const bool cached = in.chapter < 7 && sectionNo < kFork;
        // Branch 3 with flag0 at 2 and flag35 at 1 gives 48 + 4 + 1 = 53; the largest, 3 * 16 + 7
        // * 2 + 1 = 63, is the last of the 64 slots.
        const size_t slot = size_t(branch & 3) * 16 + size_t(s.flag0 & 7) * 2 + size_t(s.flag35 & 1);
        if (cached && in.leaves[slot]) return *in.leaves[slot];
        Section& sec = *in.section;
        sec.selectNo = branch;
        // Gauges and flags must be in place before getNextSectionNo() is called, since a fork
        // reads them from Main.
        restoreWith(main, [&](GameState& state) {
            state.gaugePoint = {s.k, s.g};
            state.gaugeAddPoint = {s.pk, s.pg};
        });
        setFlags(s);
        // The section object is shared by all states, so its ending marks are saved here and put
        // back below; otherwise one state's ending would still be set when the next state asks.
        const int endFlg = sec.endFlg, endNo = sec.endNo;
        const int next = sec.getNextSectionNo();
        Leave out;
        // The order decides: a successor wins over any end flag, and the end of a chapter leads to
        // the first section of the next one. If nothing applies, the result stays Dead.
        if (next >= 0) out = {Leave::Next, next};
        else if (sec.isEnd()) out = {Leave::Ending, sec.getEndNo()};
        else if (sec.isBadEnd()) out = {Leave::BadEnd, EndPro::getBadEndNo(sectionNo)};
        else if (sec.isChapterEnd()) out = {Leave::Next, SectionPro::getSectionNo(in.chapter + 1, 0)};
        sec.endFlg = endFlg, sec.endNo = endNo;  // a fork may mark its own ending
        if (cached) in.leaves[slot] = out;
        return out;
    }

    // An item question falls under the default and gets a plain way out, since finale() chooses
    // its branch itself. That one branch is also what lets walk() pass through sections without a
    // choice. A question whose answers are not in the table gets no branch and so ends the way.
    std::vector<Branch> branches(const Info& in) {
        std::vector<Branch> out;
        switch (in.choiceType) {
            case Page::SELECT_TYPE_QUESTION: {
                const auto* answers = table.getAnsArray(in.chapter, in.choiceNo);
                const auto* kano = table.getKanoPArray(in.chapter, in.choiceNo);
                const auto* gal = table.getGalPArray(in.chapter, in.choiceNo);
                // A missing row, a row that is too short and an empty cell all count as 0 points.
                auto cell = [](const QuestionTable::PointRow* row, size_t a) {
                    return row && a < row->size() ? row->at(a).value_or(0) : 0;
                };
                for (size_t a = 0; answers && a < answers->size(); ++a)
                    out.push_back({int(a), int(a), cell(kano, a), cell(gal, a)});
                break;
            }
            case Page::SELECT_TYPE_LIMITQ:
                out = {{0, 0, 0, 0}, {1, 1, 0, 0}, {3, StoryDriver::TIMEOUT, 0, 0}};
                break;
            case Page::SELECT_TYPE_TP:
                out = {{0, 0, 0, 0}, {1, 1, 0, 0}};
                break;
            default:
                out = {{0, kNoToken, 0, 0}};
                break;
        }
        return out;
    }

    // The ways out of a section entered in state s: the state on leaving, the answer, where to.
    template <class F>
    void eachWayOut(int n, Info& in, State s, F f) {
        // The range leaves out its upper end, so a commit on the choice page itself falls in the
        // second part. With commits on pages 10 and 24 and the choice on 24, page 10 commits the
        // old points and page 24 already commits those of the answer.
        auto commitsIn = [&](State& st, int from, int to) {
            for (int p : in.commitPages)
                if (p >= from && p < to) commit(st);
        };
        // Without a choice the split is the page count: all commits happen in the first part and
        // the second is empty.
        const int split = in.choicePage < 0 ? in.pages : in.choicePage;
        commitsIn(s, 0, split);
        for (const Branch& b : in.branches) {
            State t = s;
            t.pk += b.kano, t.pg += b.gal;
            if (n == kPrologueSection && in.choicePage >= 0) t.flag0 = b.index;
            commitsIn(t, split, in.pages);
            f(t, b.token, leave(in, n, b.index, t));
        }
    }

    // A bad end's detour: the answers from the section its retry goes back to, down to it.
    bool findDetour(int n, int badEndSection, int chapter, std::vector<int>& seen, Detour& d) {
        Info* in = info(n);
        // The list holds only the current path, as each section is taken off again on return. This
        // stops loops but still lets a section be tried along another branch.
        if (!in || seen.size() > 80 || std::find(seen.begin(), seen.end(), n) != seen.end()) return false;
        seen.push_back(n);
        bool found = false;
        // The search for a detour runs with zero gauges and flags, and only within the given
        // chapter.
        eachWayOut(n, *in, State{}, [&](const State&, int token, Leave l) {
            if (found) return;
            // Remembers the length before this branch, so that the answers of a branch that leads
            // nowhere are cut off again.
            const size_t mark = d.answers.size();
            if (token != kNoToken) d.answers.push_back(token);
            if (l.kind == Leave::BadEnd && n == badEndSection) found = true;
            else if (l.kind == Leave::Next && SectionPro::getChapterNo(l.no) == chapter)
                found = findDetour(l.no, badEndSection, chapter, seen, d);
            if (!found) d.answers.resize(mark);
        });
        // Items are added while returning, so those of the last section come first. The order is
        // of no account, as finale() only looks whether an item is there.
        if (found) d.items.insert(d.items.end(), in->gains.begin(), in->gains.end());
        seen.pop_back();
        return found;
    }

    void findDetours() {
        for (int n = 0; n < kFork; ++n) {
            Info* in = info(n);
            if (!in || !in->section->isBadEnd()) continue;
            const int from = in->section->getBadEndContinueSectionNo();
            Detour d;
            d.badEnd = EndPro::getBadEndNo(n);
            std::vector<int> seen;
            if (findDetour(from, n, SectionPro::getChapterNo(from), seen, d)) detoursFrom[from].push_back(d);
            else ADD_FAILURE() << "no way from section " << from << " into bad end " << d.badEnd;
        }
        for (auto& [from, list] : detoursFrom) info(from)->detours = &list;
        // A bad end 2 whose retry starts in chapter 3 adds 1 << 2 = 4 to the entries from chapter
        // 4 on. walk() compares them with the bad ends taken when it enters a later chapter.
        for (int c = 0; c < int(due.size()); ++c)
            for (auto& [from, list] : detoursFrom)
                if (SectionPro::getChapterNo(from) < c)
                    for (const Detour& d : list) due[size_t(c)] |= 1 << d.badEnd;
    }

    // By chapter, the bad ends whose detours start in an earlier chapter.
    std::array<int, SectionPro::CHAPTER_NUM> due{};

    // Enters section n in state s and reads on through the sections without a choice; gives the
    // next section with a choice (or the route fork) and the state on entering it, or nothing
    // when the way ends first. A route taking every bad end makes each detour as it enters the
    // section the detour starts from, and is given up once it has let one pass.
    std::optional<std::pair<int, State>> walk(int n, State s, int fromChapter, const Walk& w) {
        // The bound ends a walk that would circle through sections without a choice.
        for (int step = 0; step < 400; ++step) {
            Info* in = info(n);
            if (!in) return std::nullopt;
            if (s.greedy && in->chapter > fromChapter) {
                const int owed = due[size_t(in->chapter)];
                if ((s.badEnds & owed) != owed) return std::nullopt;
            }
            fromChapter = in->chapter;
            // kFork is left out because finale() records it as its own first section.
            if (w.sections && n != kFork) w.sections->push_back(n);
            // Set on entering, so that the way out of this same section already sees it.
            if (n == kFlagWritingSection) s.flag35 = 1;
            if (s.greedy && in->detours) {
                for (const Detour& d : *in->detours) {
                    if (s.badEnds >> d.badEnd & 1) continue;
                    // Of the state, a detour changes only this bit. No points are carried over
                    // from it, and its items are found again later from the bit by itemsOf().
                    s.badEnds |= 1 << d.badEnd;
                    if (w.answers) w.answers->insert(w.answers->end(), d.answers.begin(), d.answers.end());
                    if (w.badEnds) w.badEnds->push_back(d.badEnd);
                }
            }
            // Comes after the detours and before the ways out: the caller receives the choice
            // section as entered, and itself expands or replays the answers.
            if (n == kFork || in->choicePage >= 0) return std::make_pair(n, s);
            std::optional<std::pair<State, Leave>> out;
            eachWayOut(n, *in, s, [&](const State& t, int, Leave l) { out = {t, l}; });
            if (!out || out->second.kind != Leave::Next) return std::nullopt;
            s = out->first;
            n = out->second.no;
        }
        return std::nullopt;
    }

    void solve() {
        if (solved) return;
        solved = true;
        findDetours();
        std::deque<std::pair<int, uint64_t>> work;
        // Two ways into a section that differ only in the gal gauge lead on alike, the higher
        // gauge staying at least as high: of those only the highest (or the lowest) is kept.
        std::unordered_map<uint64_t, std::array<int8_t, Main::GAUGE_MAX + 1>> bestGal;
        // Keeps a state only if it improves on those seen for the same section and the same
        // remaining values. With 40 as the best so far, a gal gauge of 45 is dropped when lowGal
        // is set and replaces it otherwise. States already queued stay in place, since route() may
        // need them as parents.
        auto enter = [&](int n, const State& s, Parent parent) {
            const uint64_t key = pack(s);
            State rest = s;
            rest.g = 0;
            auto [it, fresh] = bestGal.try_emplace(pack(rest) | uint64_t(n) << 52);
            // -1 stands for nothing kept yet, as a gauge is not negative.
            if (fresh) it->second.fill(-1);
            int8_t& best = it->second[size_t(s.k)];
            if (best >= 0 && (s.lowGal ? s.g >= best : s.g <= best)) return;
            best = int8_t(s.g);
            auto& here = nodes[n];
            // The first parent found for a state is kept. A state at kFork is stored but not
            // queued.
            if (here.emplace(key, parent).second && n != kFork) work.push_back({n, key});
        };
        // Bit 0 of the counter gives greedy and bit 1 gives lowGal, which makes the four kinds of
        // search.
        for (int start = 0; start < 4; ++start) {
            if (auto at = walk(SectionPro::getSectionNo(0, 0), newGame(start & 1, start & 2), 0, {}))
                enter(at->first, at->second, Parent{});
        }
        while (!work.empty()) {
            auto [n, key] = work.front();
            work.pop_front();
            Info* in = info(n);
            eachWayOut(n, *in, unpack(key), [&](const State& t, int token, Leave l) {
                if (l.kind != Leave::Next) return;
                if (auto at = walk(l.no, t, in->chapter, {})) enter(at->first, at->second, Parent{n, key, token});
            });
        }
    }

    std::vector<int> itemsOf(int badEnds) {
        std::vector<int> items;
        for (auto& [from, list] : detoursFrom)
            for (const Detour& d : list)
                if (badEnds >> d.badEnd & 1) items.insert(items.end(), d.items.begin(), d.items.end());
        return items;
    }

    // From the route fork to the ending, presenting each item asked for when it is held.
    int finale(const State& s, std::vector<int>* answers, std::vector<int>* sections) {
        // routes() calls this with null lists just to learn the ending, and route() calls it again
        // with lists to write down the items and sections.
        const std::vector<int> items = itemsOf(s.badEnds);
        int n = kFork;
        for (int step = 0; step < 200; ++step) {
            Info* in = info(n);
            if (!in) return -1;
            if (sections) sections->push_back(n);
            int branch = 0;
            if (in->choiceType == Page::SELECT_TYPE_ITEM) {
                const int need = rightItem(n);
                const bool held = std::find(items.begin(), items.end(), need) != items.end();
                // Branch 0 stands for presenting the right item and 2 for not having it, in which
                // case no answer is recorded.
                branch = held ? 0 : 2;
                if (held && answers) answers->push_back(need);
            } else if (in->choiceType != Page::SELECT_TYPE_NONE) {
                ADD_FAILURE() << "an epilogue section asks more than an item: " << n;
                return -1;
            }
            State t = s;
            for (size_t i = 0; i < in->commitPages.size(); ++i) commit(t);
            const Leave l = leave(*in, n, branch, t);
            if (l.kind == Leave::Ending) return l.no;
            if (l.kind != Leave::Next) return -1;
            n = l.no;
        }
        return -1;
    }

    EndingRoute route(uint64_t forkKey, int endNo) {
        std::vector<std::pair<int, uint64_t>> chain;  // the choice sections, from the first
        // Climbs from the fork to the first choice section by way of the stored parents; the chain
        // is then reversed so that it can be replayed in playing order.
        for (std::pair<int, uint64_t> at{kFork, forkKey}; at.first >= 0;) {
            chain.push_back(at);
            const Parent& p = nodes.at(at.first).at(at.second);
            at = {p.section, p.key};
        }
        std::reverse(chain.begin(), chain.end());
        EndingRoute r;
        r.endNo = endNo;
        const Walk w{&r.sections, &r.answers, &r.badEnds};
        // The opening stretch must start with the same two switches as the chain, or its detours
        // would not be those the search made.
        walk(SectionPro::getSectionNo(0, 0), newGame(unpack(chain.front().second).greedy, unpack(chain.front().second).lowGal), 0, w);
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            const auto [n, key] = chain[i];
            const Parent& next = nodes.at(chain[i + 1].first).at(chain[i + 1].second);
            Info* in = info(n);
            eachWayOut(n, *in, unpack(key), [&](const State& t, int token, Leave l) {
                // A node is reached by one particular answer, so the other branches are skipped.
                // The answer is written before walk() runs, because answers of later detours have
                // to follow it.
                if (token != next.token || l.kind != Leave::Next) return;
                if (token != kNoToken) r.answers.push_back(token);
                walk(l.no, t, in->chapter, w);
            });
        }
        const State s = unpack(forkKey);
        r.fork = {s.k, s.g};
        finale(s, &r.answers, &r.sections);
        return r;
    }
};

RouteSolver::RouteSolver(const SectionClasses& classes, Main& main) : impl_(std::make_unique<Impl>(classes, main)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which is known only in
// this file.
RouteSolver::~RouteSolver() = default;

std::map<int, EndingRoute> RouteSolver::routes(bool takeEveryBadEnd) {
    impl_->solve();
    std::map<int, std::pair<uint64_t, int>> best;  // ending -> fork state, bad ends taken
    for (const auto& [key, parent] : impl_->nodes[kFork]) {
        const State s = unpack(key);
        if (s.greedy != takeEveryBadEnd) continue;
        const int endNo = impl_->finale(s, nullptr, nullptr);
        if (endNo < 0) continue;
        const int taken = std::popcount(unsigned(s.badEnds));
        auto it = best.find(endNo);
        // The map has no fixed order, so ties are settled by the key: more bad ends taken wins,
        // then the smaller key. This keeps the chosen route the same from run to run.
        if (it == best.end() || taken > it->second.second || (taken == it->second.second && key < it->second.first))
            best[endNo] = {key, taken};
    }
    std::map<int, EndingRoute> out;
    // An ending that no fork state reaches is absent from the result, so callers have to look
    // before they use it.
    for (auto [endNo, pick] : best) out[endNo] = impl_->route(pick.first, endNo);
    return out;
}

}  // namespace tavro::test
