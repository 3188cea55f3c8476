#pragma once
// A received message on the chat page: the sender's icon and a left-hand speech bubble that
// grows with its text.
#include <string>

#include "engine/TalkBox.h"

namespace tavro {

class PhoneTalkPage;

class TalkBox_C : public TalkBox {
public:
    // The bubble picture and its stretchable centre (x, y, width, height).
    static constexpr const char* FUKIDASHI_SYMBOL = "Fukidashi_C";
    static constexpr Rect FUKIDASHI_CENTRE{50, 45, 245, 35};

    explicit TalkBox_C(ClipInit init, PhoneTalkPage* parentMC = nullptr, int charaNo = 1);

    void writeText(const std::string& str);

    Clip* chara_icon = nullptr;  // editor child
    PhoneTalkPage* parentMC = nullptr;
};

}  // namespace tavro
