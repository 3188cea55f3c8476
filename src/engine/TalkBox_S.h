#pragma once
// The hero's own message on the chat page: a right-hand speech bubble that grows to the left
// from the holder's editor right edge, with the read label beside it.
#include <string>

#include "engine/TalkBox.h"

namespace tavro {

class TalkBox_S : public TalkBox {
public:
    static constexpr const char* FUKIDASHI_SYMBOL = "Fukidashi_S";
    static constexpr Rect FUKIDASHI_CENTRE{25, 45, 240, 35};
    // The read label.
    static constexpr const char* KIDOKU_TEXT = "既読";

    explicit TalkBox_S(ClipInit init, int idx = 1);

    void writeText(const std::string& str, int kidokuFlg = 0);
    void kidoku();
    void _remove() {}

    TextField* status_txt = nullptr;  // editor child
    int idx = 1;
    // The bubble holder's right edge as placed in the editor; the bubble keeps it.
    double right_pX = 0;
};

}  // namespace tavro
