/*
 * Passes the composition's wiring on by value, so a caller can alter its own copy.
 */
#include "GameComposition.h"
#include "support/GameWiring.h"

namespace tavro::test {

Main::Wiring gameWiring() { return GameComposition::wiring(); }

}  // namespace tavro::test
