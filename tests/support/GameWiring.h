#pragma once
// The wiring the test game starts with. Each test binary links one of two definitions: the game's
// own composition (AppWiring.cpp, for the scenario tests that play the whole game) or the same
// parts made from the engine and the layers below it (EngineWiring.cpp, for the engine's tests,
// which link nothing above the engine).
#include "shell/Main.h"

namespace tavro::test {

Main::Wiring gameWiring();

}  // namespace tavro::test
