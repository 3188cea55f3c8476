#pragma once
// The hero's own message on the chat page: a right-hand speech bubble that grows to the left
// from the holder's editor right edge, with the read label beside it.
#include <memory>
#include <string>

#include "display/Clip.h"

namespace tavro {

class AssetLibrary;
class Bitmap;
class TextField;

class TalkBox_S : public Clip {
public:
    static constexpr int WIDTH_MAX = 280;
    static constexpr const char* FUKIDASHI_SYMBOL = "Fukidashi_S";
    static constexpr Rect FUKIDASHI_CENTRE{25, 45, 240, 35};
    // The read label.
    static constexpr const char* KIDOKU_TEXT = "既読";

    explicit TalkBox_S(ClipInit init, int idx = 1);

    void fukidashiBmp9grid();
    void writeText(const std::string& str, int kidokuFlg = 0);
    void kidoku();
    void _remove() {}

    // Editor children.
    Clip* _fukidashi = nullptr;
    TextField* status_txt = nullptr;
    TextField* talk_txt = nullptr;

    int idx = 1;
    // The bubble holder's right edge as placed in the editor; the bubble keeps it.
    double right_pX = 0;
    std::shared_ptr<Bitmap> fukidashiBmp;

private:
    AssetLibrary* library_ = nullptr;
};

}  // namespace tavro
