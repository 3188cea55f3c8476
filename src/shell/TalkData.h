#pragma once
// One messenger message: its text, the writer's character number (0 for the player's own
// message) and whether it has been seen.
#include <string>

namespace tavro {

struct TalkData {
    int charaNo = 0;
    std::string msg;
    int kidokuFlg = 0;
};

}  // namespace tavro
