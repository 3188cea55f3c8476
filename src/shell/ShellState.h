#pragma once
// The shell's part of the state dump (--dump-state and the script's dump-state).
#include <nlohmann/json.hpp>

namespace tavro {

class Main;

class ShellState {
public:
    ShellState() = delete;
    static nlohmann::json of(const Main& main);
};

}  // namespace tavro
