#pragma once
// Finds the answers that carry a new game to each ending, from the story's own sections and
// forks and the question tables' own points: no gauge is set by hand. It walks the section graph
// the way play does (a question's points wait until the next gauge result applies them, each
// gauge held within 0..100), merging the ways that arrive at a section alike, and at the route
// fork follows the epilogue's own forks to its ending. Before the epilogue the forks read no
// gauge, only the prologue's answer and day 1's end; the play of a route checks that too.
//
// A bad end is a detour: its retry goes back to the section it continues from, with the gauges
// saved there, and keeps only the items gained. A route that "takes every bad end" makes each
// detour the first time it enters the section the detour starts from.
//
// The answers are in the order StoryDriver takes them: the answer index of a question, the side
// of a turning point, a timed answer or TIMEOUT, and for an item question the item presented
// (none when the item asked for is not held).
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/Section.h"

namespace tavro {
class Main;
}

namespace tavro::test {

struct EndingRoute {
    int endNo = -1;
    std::vector<int> answers;
    std::vector<int> sections;      // the sections entered, bad-end detours left out
    std::vector<int> badEnds;       // in the order they are seen
    std::array<int, 2> fork{};      // the gauges when the route fork is left
};

class RouteSolver {
public:
    // Builds sections of the classes on this context (as previews) and uses its flags and
    // gauges to ask the forks; leaves both changed.
    RouteSolver(const SectionClasses& classes, Main& main);
    ~RouteSolver();

    // One route to each reachable ending, by ending number. With takeEveryBadEnd the routes
    // make every bad-end detour they pass; without, none.
    std::map<int, EndingRoute> routes(bool takeEveryBadEnd);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavro::test
