#pragma once
// A test sets up its position as the game takes a saved one: it builds a state (the game's own,
// with the test's changes) and hands the whole of it over.
#include <functional>

#include "shell/Main.h"

namespace tavro::test {

inline void restoreWith(Main& m, const std::function<void(GameState&)>& change) {
    GameState s = m.state();
    change(s);
    m.restore(s);
}

}  // namespace tavro::test
